"""Several accounts at once, and the settings on the back of the card."""

import os

from driver import *

SETTINGS_BUTTON = (312, 17)
OK_BUTTON = (314, 272)
ADD_BUTTONS = [(194, 148), (249, 148), (304, 148)]
# In the first tile's check box, whether the name beside it is an account or a shorter nickname.
FIRST_CHECK_BOX = (68, 209)
CHECK_BOXES = [FIRST_CHECK_BOX, (178, 209), (288, 209)]
# A window that ignores its close button for longer than this is stuck.
CLOSING_TIME = 5
ACCOUNTS = ["10001", "10002", "10003"]
# Where the focus ring passes just left of each tile's picture, or of the add button that takes the tile's place.
TILE_RINGS = [(42, 148), (152, 148), (262, 148)]
HTTP_PROXY = (121, 118)
SOCKS5_PROXY = (193, 118)
PROXY_ADDRESS = (140, 159)
PROXY_PORT = (322, 159)
TEST_BUTTON = (62, 203)
# Inside the Test button, clear of its text.
TEST_FACE = (30, 195)
FIELD_OFF = "#EDF1F5"
# In the verdict icon, clear of its mark.
VERDICT_ICON = (117, 199)
WORKS = "#2FB36A"
FAILS = "#D93025"


class MultiAccount(Journey):
    def wait_for_ok_button(self, panel, shown=True):
        wait(lambda: (panel.colour((OK_BUTTON[0] + 35, OK_BUTTON[1] - 11)) == ACCENT) == shown, "the OK button")

    def open_list(self, passwords, accounts=ACCOUNTS):
        panel = self.open_panel()
        panel.click(REMEMBER_BOX)  # Spares the question about remembering passwords.
        panel.click(SWITCH_BUTTON)
        wait(lambda: panel.colour((340, PASSWORD_BOX[1])) != WHITE, "the multi-account panel")
        for button, account, password in zip(ADD_BUTTONS, accounts, passwords):
            panel.click(button)
            self.wait_for_ok_button(panel)
            panel.wait_for_colour((250, 104), ACCENT, "the focus in the form's account box")
            write(account)
            keys("Tab")
            write(password)
            keys("Return")
            self.wait_for_ok_button(panel, shown=False)
        return panel

    def test_three_accounts_sign_in_as_three_processes_and_again_after_a_restart(self):
        panel = self.open_list([PASSWORD] * 3)
        panel.click(SIGN_IN_BUTTON)
        windows = [self.window(f"Yuvo - {account}") for account in ACCOUNTS]
        panel.wait_until_ended()
        self.assertEqual(len({window.pid for window in windows}), 3)
        left, top, *_ = windows[0].geometry
        self.assertEqual([w.geometry[:2] for w in windows], [(left + step, top + step) for step in (0, 24, 48)])
        for account in reversed(ACCOUNTS):
            self.sign_out(account)

        panel = self.open_panel()
        panel.click(FIRST_CHECK_BOX)
        panel.click(SIGN_IN_BUTTON)
        self.window("Yuvo - 10002")
        self.window("Yuvo - 10003")
        wait(lambda: len(self.processes()) == 2, "the panel and its unused spare to end")

    def test_signing_out_of_several_leaves_one_login_window_in_front_with_the_last_account(self):
        panel = self.open_list([PASSWORD] * 3)
        panel.click(SIGN_IN_BUTTON)
        for account in ACCOUNTS:
            self.window(f"Yuvo - {account}")
        panel.wait_until_ended()

        def press_sign_out(account):
            client = self.window(f"Yuvo - {account}")
            width, height = client.geometry[2:]
            client.click((width // 2, height - 40))
            client.wait_until_ended()

        # The newest client lies on top of the others.
        first_out, *others = reversed(ACCOUNTS)
        login_window = self.wait_for_new_panel(lambda: press_sign_out(first_out))
        for account in others:
            press_sign_out(account)
            self.wait_for_log(f"panel shows {account}")
        self.assertEqual([w.pid for w in find_windows(PANEL_TITLE)], [login_window.pid])
        wait(lambda: xdotool("getactivewindow").strip() == str(login_window.number), "the login window in front")

    def test_the_focus_stays_with_the_tile_that_the_keyboard_edits_or_removes(self):
        panel = self.open_list([PASSWORD] * 3)
        keys(*["shift+Tab"] * 6)  # From the sign-in button back over the third tile's controls, to the second one.
        panel.wait_for_colour(TILE_RINGS[1], FOCUS_RING, "the focus on the second tile")
        keys("space")
        self.wait_for_ok_button(panel)
        keys("Escape")
        self.wait_for_ok_button(panel, shown=False)
        panel.wait_for_colour(TILE_RINGS[1], FOCUS_RING, "the focus back on the second tile")

        keys("Tab", "Tab", "Tab", "Delete")
        panel.wait_for_colour(TILE_RINGS[2], FOCUS_RING, "the focus on the add button in the third tile's place")
        self.assertNotEqual(panel.colour(TILE_RINGS[1]), FOCUS_RING)

    def test_the_first_account_added_from_the_big_button_leaves_the_keyboard_on_sign_in(self):
        self.open_list([PASSWORD], ACCOUNTS[:1])
        keys("space")
        self.window("Yuvo - 10001")

    def test_an_account_that_fails_gets_a_panel_of_its_own_and_holds_nobody_up(self):
        first = self.open_list([PASSWORD, "barley", PASSWORD])
        first.click(SIGN_IN_BUTTON)
        self.wait_for_spare()
        self.sign_out("10003")
        self.sign_out("10001")
        first.wait_until_ended()

        # A window of the account's own process, which becomes its client.
        panel = Panel(self.window("Yuvo - 10002").number)
        panel.wait_for_message()
        panel.enter_password()
        keys("Return")
        panel.wait_until_ended()
        self.window("Yuvo - 10002")

    def test_accounts_without_a_remembered_password_leave_the_list_and_the_user_is_told(self):
        first = self.open_list([PASSWORD, "barley", PASSWORD], ["10001", "10002", "10006"])
        first.click(FIRST_CHECK_BOX)
        first.click(SIGN_IN_BUTTON)
        first.wait_until_ended()
        failures = [self.window(f"Yuvo - {account}") for account in ("10002", "10006")]
        failures[1].wait_for_colour(DIALOG_LOGO, ORANGE, "the notice in the window of its account")
        self.assertEqual(find_windows(PANEL_TITLE), [])
        for window in failures:
            window.click(CLOSE_BUTTON)
        self.wait_until_all_ended()

        panel = self.open_panel()
        panel.wait_for_message()
        panel.click(ADD_BUTTONS[0])
        self.wait_for_ok_button(panel)

    def ticked(self, panel):
        """The corner of a box, which the tick leaves in the box's colour."""
        return [panel.colour((x - 4, y - 5)) == ACCENT for x, y in CHECK_BOXES]

    def close_quickly(self, window):
        window.click(CLOSE_BUTTON)
        started = time.monotonic()
        window.wait_until_ended()
        self.assertLess(time.monotonic() - started, CLOSING_TIME)

    def test_accounts_that_are_signed_in_already_are_named_once_and_start_nothing(self):
        for account in ACCOUNTS[:2]:
            self.open_panel().sign_in(account)
            self.window(f"Yuvo - {account}")
        panel = self.open_list([PASSWORD] * 2, ACCOUNTS[:2])
        started = len(self.processes())
        panel.click(SIGN_IN_BUTTON)

        panel.wait_for_message()
        wait(lambda: self.ticked(panel) == [False, False, False], "both accounts to be unticked")
        self.assertEqual([w.pid for w in find_windows(PANEL_TITLE)], [panel.pid])
        self.assertEqual(len(self.processes()), started)
        self.close_quickly(panel)

    def test_after_a_lost_login_the_list_shows_who_is_signed_in_and_the_next_press_starts_only_the_rest(self):
        accounts = [*ACCOUNTS[:2], "10009"]
        panel = self.open_list([PASSWORD] * 3, accounts)
        panel.click(SIGN_IN_BUTTON)
        for attempt in range(2):
            stuck = wait(lambda: self.processes("_2_RemPass"), "the login process of 10009")[0]
            time.sleep(2)
            kill(stuck)
            panel.wait_for_message()
            wait(lambda: self.ticked(panel) == [False, False, True], "only 10009 to stay ticked")
            self.assertEqual([w.pid for w in find_windows(PANEL_TITLE)], [panel.pid])
            if attempt == 0:
                panel.press_sign_in_again()

        self.assertEqual(len(self.processes("_1_RemPass")), 1, "the client of 10002, and no second process for it")
        self.close_quickly(panel)
        for account in ACCOUNTS[:2]:
            self.sign_out(account)

    def test_the_card_turns_over_and_back_and_the_form_still_works(self):
        panel = self.open_panel()
        panel.click(SETTINGS_BUTTON)
        self.wait_for_ok_button(panel)
        keys("Escape")
        panel.wait_for_form()
        panel.sign_in("10001")
        self.window("Yuvo - 10001")

    def test_the_proxy_card_takes_digits_for_the_port_and_ok_waits_for_a_whole_proxy(self):
        panel = self.open_panel()
        panel.click(SETTINGS_BUTTON)
        self.wait_for_ok_button(panel)
        panel.click(HTTP_PROXY)
        self.wait_for_ok_button(panel, shown=False)
        panel.click(PROXY_ADDRESS)
        write("127.0.0.1")
        keys("Tab")
        write("8a")  # The letter goes nowhere, and 8 is a port.
        self.wait_for_ok_button(panel)
        for port, whole in (("99999", False), ("0", False), ("3128", True)):
            keys("ctrl+a")
            write(port)
            self.wait_for_ok_button(panel, shown=whole)
        keys("Return")
        panel.wait_for_form()

    def test_the_proxy_card_tells_a_real_proxy_that_works_from_a_port_where_none_listens(self):
        panel = self.open_panel()
        panel.click(SETTINGS_BUTTON)
        self.wait_for_ok_button(panel)
        panel.click(HTTP_PROXY)
        panel.wait_for_colour(TEST_FACE, FIELD_OFF, "Test, while the form names no proxy")
        panel.click(PROXY_ADDRESS)
        write("127.0.0.1")
        keys("Tab")
        for proxy, port, verdict in (
            (HTTP_PROXY, os.environ["TINYPROXY_PORT"], WORKS),
            (SOCKS5_PROXY, os.environ["DANTED_PORT"], WORKS),
            (SOCKS5_PROXY, "9", FAILS),
        ):
            panel.click(proxy)
            panel.click(PROXY_PORT)
            keys("ctrl+a")
            write(port)
            panel.wait_for_colour(TEST_FACE, WHITE, "Test, with a whole proxy")
            panel.click(TEST_BUTTON)
            panel.wait_for_colour(VERDICT_ICON, verdict, f"the verdict on port {port}")
