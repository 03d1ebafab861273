"""A password's way from the panel, through the spare, to a signed-in client."""

import hashlib

from driver import *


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

    def test_cancel_returns_to_a_working_panel(self):
        panel = self.open_panel()
        panel.sign_in("10009")
        self.wait_for_log("request for 10009")
        panel.cancel()
        self.wait_for_spare()
        wait(lambda: len(self.processes()) == 2, "the panel and exactly one spare")

        panel.sign_in("10001")
        self.window("Yuvo - 10001")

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
