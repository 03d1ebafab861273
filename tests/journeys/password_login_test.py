"""A password's way from the panel, through the spare, to a signed-in client."""

import hashlib
import subprocess

from driver import *


SIGNING_IN_LINE = (4, 205), (380, 22)
# The last row of the header, which a message of one line reaches down to.
HEADER_FOOT = (200, 83)
TITLE_BAR = (200, 17)


def ink(picture):
    """Where the picture differs from its corners: left edge and width."""
    command = ["convert", "png:-", "-fuzz", "20%", "-trim", "-format", "%X %w", "info:"]
    left, width = subprocess.run(command, input=picture, capture_output=True, text=False).stdout.split()
    return int(left), int(width)


class PasswordLogin(Journey):
    def test_account_tab_password_enter_signs_in(self):
        panel = self.open_panel()
        write("10001")
        keys("Tab")
        write(PASSWORD)
        keys("Return")

        self.window("Yuvo - 10001")
        panel.wait_until_ended()
        # The panel counted the click; the process that signed in reports it.
        self.wait_for_log(f"count {0x8002861}=1")
        self.sign_out("10001")
        self.wait_until_all_ended()

    def test_a_wrong_password_is_shown_and_the_retry_succeeds(self):
        panel = self.open_panel()
        panel.sign_in("10001", "barley")
        self.wait_for_log("The account or the password is wrong")
        panel.wait_for_message()
        self.assertEqual(panel.colour(HEADER_FOOT), DANGER_SOFT, "a strip of header below the message")
        self.wait_for_spare()

        write(PASSWORD)
        keys("Return")
        self.window("Yuvo - 10001")
        wait(lambda: len(self.processes()) == 1, "only the signed-in client to be left")

    def test_a_remembered_password_and_automatic_sign_in_survive_a_restart(self):
        panel = self.open_panel()
        panel.enter_account("10001")
        panel.click(REMEMBER_BOX)
        panel.enter_password()
        keys("Return")
        self.sign_out("10001")

        panel = self.open_panel()
        panel.click(AUTO_LOGIN_BOX)
        panel.click(SIGN_IN_BUTTON)
        self.sign_out("10001")

        self.start()
        self.sign_out("10001")
        self.wait_until_all_ended()
        self.assert_profile_holds_no_secret()

    def test_signing_out_brings_the_login_window_back_with_the_account_chosen(self):
        self.open_panel().sign_in("10002")
        window = self.window("Yuvo - 10002")
        width, height = window.geometry[2:]
        panel = self.wait_for_new_panel(lambda: window.click((width // 2, height - 40)))
        window.wait_until_ended()

        panel.enter_password()
        keys("Return")
        self.window("Yuvo - 10002")

    def test_signing_in_without_remember_forgets_the_password(self):
        self.sign_in_at_start("10001")
        panel = self.open_panel("/noAutoLogin")
        panel.click(REMEMBER_BOX)
        panel.click(SIGN_IN_BUTTON)
        self.sign_out("10001")

        # The account is filled in, so the keys go to the password box.
        self.open_panel()
        write("barley")
        keys("Return")
        self.wait_for_log("The account or the password is wrong")

    def assert_profile_holds_no_secret(self):
        digest = hashlib.md5(PASSWORD.encode())
        texts = (PASSWORD, digest.hexdigest(), digest.hexdigest().upper())
        secrets = [digest.digest(), *(text.encode(encoding) for text in texts for encoding in ("utf-8", "utf-16-le"))]
        for file in filter(Path.is_file, self.profile.rglob("*")):
            self.assertFalse([secret for secret in secrets if secret in file.read_bytes()], file)

    def test_the_words_of_signing_in_stay_put_while_the_dots_change(self):
        panel = self.open_panel()
        panel.sign_in("10009")
        self.wait_for_log("request for 10009")
        left_by_width = {}

        def every_count_of_dots():
            left, width = ink(panel.shot(*SIGNING_IN_LINE))
            left_by_width[width] = left
            return len(left_by_width) == 3

        wait(every_count_of_dots, "one, two and three dots")
        self.assertEqual(len(set(left_by_width.values())), 1, left_by_width)
        panel.cancel()

    def test_cancel_returns_to_a_working_panel(self):
        panel = self.open_panel()
        panel.sign_in("10009")
        self.wait_for_log("request for 10009")
        panel.cancel()
        self.wait_for_spare()
        wait(lambda: len(self.processes()) == 2, "the panel and exactly one spare")

        panel.sign_in("10001")
        self.window("Yuvo - 10001")

    def test_the_link_under_the_signing_in_view_is_reached_with_tab(self):
        panel = self.open_panel()
        write("10009")
        keys("Tab")
        write(PASSWORD)
        keys("Return")
        panel.wait_for_colour((131, 272), FOCUS_RING, "the focus on the Cancel button")
        keys("Tab")
        panel.wait_for_colour((194, 225), FOCUS_RING, "the focus on the link")
        self.skip_log("open .*/news")
        keys("Return")
        self.wait_for_log("open .*/news")
        panel.cancel()

    def test_an_account_that_is_signed_in_is_refused(self):
        self.open_panel().sign_in("user@example.org")
        self.window("Yuvo - user@example.org")
        wait(lambda: not find_windows(PANEL_TITLE), "the first panel to go")

        # The same account, by its number.
        panel = self.open_panel()
        panel.sign_in("10010")
        panel.wait_for_message()
        self.assertNotIn("request for 10010", self.log())

        # The typed password stays.
        panel.enter_account("10002")
        panel.press_sign_in_again()
        self.window("Yuvo - 10002")

    def test_a_notice_is_shown_and_the_panel_works_after_it(self):
        panel = self.open_panel()
        panel.sign_in("10006")
        self.wait_for_log("login of 10006 failed")
        self.wait_for_spare()
        panel.wait_for_colour(DIALOG_LOGO, ORANGE, "the notice")

        keys("Return")
        panel.wait_for_form()
        panel.sign_in("10001")
        self.window("Yuvo - 10001")


class TwoPanelsAtOnce(Journey):
    """Sign in pressed in two panels together, when only one of the two logins can succeed.

    Each panel checks at once, before either client has signed in, and each spare a moment later, when one of them
    may have. Whichever check refuses, the panel where Sign in was pressed says so, keeps the keyboard in the account
    box, and nothing else stays behind.
    """

    def press_together(self, accounts):
        panels = [self.open_panel(), self.open_panel()]
        # Apart, and clear of the clients' windows, so that a click meant for one does not land on another.
        for panel, place in zip(panels, [(40, 40), (40, 440)]):
            xdotool("windowmove", panel.number, *place)
            wait(lambda: panel.geometry[:2] == place, "the panel to move")
        for panel, account in zip(panels, accounts):
            panel.enter_account(account)
            panel.enter_password()

        for panel in panels:
            panel.click(SIGN_IN_BUTTON)
            time.sleep(0.04)

        wait(lambda: [w for a in accounts for w in find_windows(f"Yuvo - {a}")], "a client to sign in")
        wait(lambda: len([p for p in panels if is_running(p.pid)]) == 1, "the panel that signed in to go")
        refused = next(p for p in panels if is_running(p.pid))
        refused.wait_for_message()
        # The new client has the keyboard; the panel gets it back where it left it.
        refused.click(TITLE_BAR)
        refused.wait_for_focus(ACCOUNT_BOX)
        wait(lambda: len(self.processes()) == 3, "only the client, and the refused panel with one spare")
        self.assertEqual([w.pid for w in find_windows(PANEL_TITLE)], [refused.pid])
        return refused

    def test_the_same_account_in_two_panels(self):
        self.press_together(["10001", "10001"])

    def test_two_accounts_for_the_last_free_seat(self):
        crowd = self.start("9", program="seat_holder.exe")
        self.wait_for_log("seats taken")
        refused = self.press_together(["10001", "10002"])
        # Not a failed login: none was begun.
        self.assertNotIn("error:0-3-0", self.log())

        # The password went with the spare that was refused, and the new client has taken the keyboard.
        kill(crowd.pid)
        self.wait_for_spare()
        refused.click(PASSWORD_BOX)
        refused.enter_password()
        keys("Return")
        wait(lambda: len(find_windows("Yuvo - 10001") + find_windows("Yuvo - 10002")) == 2, "both clients")
