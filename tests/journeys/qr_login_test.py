"""QR-code login, with zbarimg as the phone's camera and an HTTP client as the rest of it."""

import urllib.error
import urllib.request

from driver import *

QR_BUTTON = (357, 273)
QR_CODE = (150, 152)
# The guide covers the upper part of the code while the pointer is on the code.
GUIDE = (232, 112)
GUIDE_BACKGROUND = (138, 126)
ACCENT_SOFT = "#E3F1FB"
BESIDE_THE_CODE = (60, 150)


def ask(address, form=None):
    """The status of a GET or, with a form, of a POST."""
    try:
        return urllib.request.build_opener(urllib.request.ProxyHandler({})).open(address, form, PATIENCE).status
    except urllib.error.HTTPError as refusal:
        return refusal.code


def scan(panel, other_than=None):
    def read():
        found = subprocess.run(["zbarimg", "--quiet", "--raw", "png:-"], input=panel.shot(), capture_output=True)
        address = found.stdout.decode().strip()
        return address != other_than and address

    return wait(read, "a code on the screen")


class QrLogin(Journey):
    def test_a_refreshed_code_signs_in_and_the_old_one_does_not(self):
        panel = self.open_panel()
        panel.click(QR_BUTTON)
        old = scan(panel)
        panel.click(QR_CODE)
        # Off the code, which the guide covers in part while the pointer is on it.
        panel.hover(BESIDE_THE_CODE)
        address = scan(panel, other_than=old)

        self.assertEqual(ask(old, b"account=10002"), 410)
        self.assertEqual(ask(address), 200)
        self.assertEqual(ask(address, b"account=10001"), 200)
        self.window("Yuvo - 10001")
        panel.wait_until_ended()
        self.assertEqual(ask(address, b"account=10001"), 410)

    def test_a_code_asked_for_before_the_spare_is_ready_comes_all_the_same(self):
        panel = self.open_panel()
        # The panel cannot start the next spare while it is stopped, so the click is certainly the earlier.
        os.kill(panel.pid, signal.SIGSTOP)
        kill(*self.processes("_PreProcess"))
        panel.click(QR_BUTTON)
        os.kill(panel.pid, signal.SIGCONT)
        self.assertEqual(ask(scan(panel)), 200)

    def test_a_code_on_show_is_replaced_when_its_spare_dies(self):
        panel = self.open_panel()
        panel.click(QR_BUTTON)
        old = scan(panel)
        kill(*self.processes("_PreProcess"))
        self.assertEqual(ask(scan(panel, other_than=old), b"account=10001"), 200)
        self.window("Yuvo - 10001")

    def test_a_password_signs_in_after_a_cancelled_code_and_a_cancelled_login(self):
        panel = self.open_panel()
        panel.click(QR_BUTTON)
        address = scan(panel)
        panel.cancel()
        wait(lambda: ask(address) == 410, "the code to be withdrawn")

        panel.click(QR_BUTTON)
        self.assertEqual(ask(scan(panel), b"account=10009"), 200)
        self.wait_for_log("request for 10009 type:4")
        panel.cancel()
        self.wait_for_spare()

        panel.sign_in("10001")
        self.wait_for_log("request for 10001 type:1")
        self.window("Yuvo - 10001")

    def test_the_guide_comes_with_the_pointer_on_the_code_and_opens_its_page(self):
        panel = self.open_panel()
        panel.click(QR_BUTTON)
        scan(panel)

        panel.hover(QR_CODE)
        panel.wait_for_colour(GUIDE_BACKGROUND, ACCENT_SOFT, "the guide")
        panel.hover(BESIDE_THE_CODE)
        wait(lambda: panel.colour(GUIDE_BACKGROUND) != ACCENT_SOFT, "the guide to go")

        panel.hover(QR_CODE)
        panel.wait_for_colour(GUIDE_BACKGROUND, ACCENT_SOFT, "the guide again")
        panel.click(GUIDE)
        self.wait_for_log(r"\[Url\] open https://example\.org/yuvo/help/qr-code ")

    def test_the_window_answers_at_once_while_the_guide_comes_and_goes(self):
        panel = self.open_panel()
        panel.click(QR_BUTTON)
        scan(panel)
        timing = self.start(
            "answer-time", PANEL_TITLE, "4000", program="outsider.exe", stdout=subprocess.PIPE, text=True
        )
        panel.hover(QR_CODE)
        panel.wait_for_colour(GUIDE_BACKGROUND, ACCENT_SOFT, "the guide")
        panel.hover(BESIDE_THE_CODE)
        wait(lambda: panel.colour(GUIDE_BACKGROUND) != ACCENT_SOFT, "the guide to go")

        output = timing.communicate(timeout=PATIENCE)[0]
        self.assertEqual(timing.returncode, 0, output)
        # A fade that held the window up made a message wait for the whole of it, about half a second.
        self.assertLess(int(re.search(r"longest wait (\d+) ms", output)[1]), 200, output)
