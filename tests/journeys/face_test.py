"""Face login with the sample camera, the sample face server and the real account check."""

import http.server
import os
import shutil
import threading

from driver import *

RIGHT_BUTTON = (302, 273)
MIDDLE_BUTTON = (194, 272)
MANAGER_DELETE_BUTTON = (244, 282)
FACE_ACCOUNT_BOX = (220, 81)
FACE_PASSWORD_BOX = (220, 125)
AGREE_BOX = (129, 190)
TERMS_LINK = (255, 190)
TERMS_BUBBLE = (136, 226)
FORM = (20, 200)
PAGE = "#F6FAFD"
# The accent of a button that cannot be pressed.
BUTTON_OFF = "#A9CFE8"
NAVY = "#17375E"
# Where the camera's picture would be on any other view.
INTRODUCTION_BACKGROUND = (30, 150)
# On the line through the picture of a camera that is missing.
CAMERA_STRIKE = (150, 86)
# Refuses the connection at once.
UNREACHABLE_SERVER = "http://127.0.0.1:9/"
FACE_PAGE = NAVY
# The first row and the number of rows of a stretch of the card's body that it covers at every step of its drop.
BODY = (120, 100)


class Nonsense(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        self.rfile.read(int(self.headers["Content-Length"]))
        self.send_response(200)
        self.end_headers()
        self.wfile.write(b'{"ret": 0, "yuvos": [')

    def log_message(self, *_):
        pass


class FaceLogin(Journey):
    def open_face_panel(self, camera):
        os.environ["YUVO_CAMERA"] = camera
        self.skip_log("face panel shown")
        panel = self.open_panel("/face")
        self.wait_for_log("face panel shown")
        panel.wait_for_colour(RIGHT_BUTTON, ACCENT, "the first view's main button")
        return panel

    def capture(self, panel):
        keys("Return")
        for _ in range(5):
            self.wait_for_log("cut ret:0")
        panel.wait_for_colour(RIGHT_BUTTON, ACCENT, "the Next button")
        keys("Return")
        panel.wait_for_colour(FORM, PAGE, "the account form")

    def capture_and_submit(self, panel, account, password):
        self.capture(panel)
        panel.focus(FACE_ACCOUNT_BOX)
        write(account)
        panel.click(AGREE_BOX)
        self.submit_password(panel, password)

    def submit_password(self, panel, password):
        panel.focus(FACE_PASSWORD_BOX)
        keys("ctrl+a")
        write(password)
        keys("Return")

    def leave(self, panel, escapes):
        keys(*["Escape"] * escapes)
        self.wait_for_log("face panel closed")
        panel.wait_for_form()

    def test_an_enrolled_face_signs_in_and_no_other_until_it_is_deleted(self):
        panel = self.open_face_panel("ada")
        self.capture_and_submit(panel, "10001", "wrong")
        self.wait_for_log("SSoCheckAccount ret:1")
        self.assertFalse((self.profile / "FaceServer.dat").exists())
        self.submit_password(panel, PASSWORD)
        self.sign_out("10001")
        self.wait_until_all_ended()

        panel = self.open_face_panel("ben")
        panel.click(RIGHT_BUTTON)
        self.wait_for_log("FLS_Detect ret:3")
        self.leave(panel, escapes=2)
        panel.click(CLOSE_BUTTON)
        self.wait_until_all_ended()

        self.open_face_panel("ada").click(RIGHT_BUTTON)
        self.sign_out("10001")
        self.wait_until_all_ended()

        panel = self.open_face_panel("ada")
        panel.click(MANAGER_DELETE_BUTTON)
        wait(lambda: "10001".encode("utf-16-le") not in (self.profile / "FaceServer.dat").read_bytes(), "the unbind")

    def film_the_start(self, until, *arguments):
        """The colours down the left of the card's body, in shots from the start of a client with "/face"."""
        left, top = centred_panel()
        self.start("/face", *arguments)
        frames = film(left + FORM[0], top + BODY[0], BODY[1], until)
        return [set(frame) for frame in frames]

    def test_the_face_page_is_the_first_thing_shown_unless_an_account_signs_in_at_start(self):
        os.environ["YUVO_CAMERA"] = "ada"
        frames = self.film_the_start(until=lambda: "spare ready" in self.log())
        self.assertFalse([frame for frame in frames if PAGE in frame], "the password form shown")
        self.assertIn({FACE_PAGE}, frames)
        self.window(PANEL_TITLE).click(CLOSE_BUTTON)
        self.wait_until_all_ended()

        self.sign_in_at_start("10001")
        frames = self.film_the_start(until=lambda: find_windows("Yuvo - 10001"))
        self.assertFalse([frame for frame in frames if FACE_PAGE in frame], "the face page shown")
        self.assertIn({PAGE}, frames)
        self.sign_out("10001")
        self.wait_until_all_ended()

        spares = self.log().count("spare ready")
        frames = self.film_the_start(lambda: self.log().count("spare ready") > spares, "-NOAUTOLOGIN")
        self.assertFalse([frame for frame in frames if PAGE in frame], "the password form shown")
        self.assertIn({FACE_PAGE}, frames)

    def test_the_account_form_is_filled_in_by_keyboard_in_the_order_of_the_main_form(self):
        panel = self.open_face_panel("ada")
        self.capture(panel)
        panel.wait_for_focus(FACE_ACCOUNT_BOX)
        write("10001")
        keys("Tab")
        write(PASSWORD)
        # The status, then the two boxes.
        keys("Tab", "Tab", "Tab", "space", "Return")
        self.window("Yuvo - 10001")

    def test_a_malformed_reply_enrols_nobody(self):
        server = http.server.HTTPServer(("127.0.0.1", 0), Nonsense)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        os.environ["YUVO_FACE_SERVER"] = f"http://127.0.0.1:{server.server_port}/"

        panel = self.open_face_panel("ben")
        self.capture_and_submit(panel, "10002", PASSWORD)
        self.wait_for_log("FLS_BindUser ret:-255")
        self.leave(panel, escapes=2)

    def test_an_enrolment_that_the_server_does_not_answer_gives_the_form_back_at_once(self):
        os.environ["YUVO_FACE_SERVER"] = UNREACHABLE_SERVER
        panel = self.open_face_panel("ada")
        self.capture_and_submit(panel, "10001", PASSWORD)
        self.wait_for_log("ondownload failed")
        panel.wait_for_colour(RIGHT_BUTTON, ACCENT, "Add, for another try")
        self.assertEqual(panel.colour(FORM), PAGE)
        keys("Escape")
        panel.wait_for_colour(INTRODUCTION_BACKGROUND, NAVY, "the introduction")

    def test_the_terms_are_asked_for_and_declining_them_takes_the_tick_back(self):
        panel = self.open_face_panel("ada")
        self.capture(panel)
        panel.focus(FACE_ACCOUNT_BOX)
        write("10001")
        self.submit_password(panel, PASSWORD)
        panel.wait_for_colour(TERMS_BUBBLE, ACCENT, "the bubble that asks for the terms")

        panel.click(AGREE_BOX)
        panel.wait_for_colour(RIGHT_BUTTON, ACCENT, "Add, with the terms accepted")
        panel.click(TERMS_LINK)
        self.wait_for_log("question asked: Face sign-in terms")
        # The question waits in a loop of its own, which another program must not end either.
        self.start("send-large", PANEL_TITLE, program="outsider.exe").wait(timeout=PATIENCE)
        keys("n")
        panel.wait_for_colour(RIGHT_BUTTON, BUTTON_OFF, "Add, with the terms declined")

    def test_a_missing_camera_is_shown_struck_out_and_not_under_the_loading_text(self):
        def struck_out():
            return int(panel.colour(CAMERA_STRIKE)[1:3], 16) > 0xC0

        panel = self.open_face_panel("unplugged")
        keys("Return")
        wait(struck_out, "the struck-out camera")
        keys("Escape")
        panel.wait_for_colour(RIGHT_BUTTON, ACCENT, "the first view's main button")
        keys("Return")
        panel.wait_for_colour(MIDDLE_BUTTON, WHITE, "the capture view's Cancel button")
        self.assertFalse(struck_out())

    def test_the_password_still_signs_in_without_the_libraries(self):
        missing = shutil.ignore_patterns("Camlink.dll", "Visagepak.dll", "*_test.exe")
        self.app = shutil.copytree(self.app, self.folder / "app", ignore=missing)
        panel = self.open_face_panel("ada")
        panel.click(RIGHT_BUTTON)
        self.leave(panel, escapes=2)
        panel.sign_in("10003")
        self.window("Yuvo - 10003")
