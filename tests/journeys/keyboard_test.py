"""The keyboard focus, as it passes between the panel and the password edit of the spare process."""

from driver import *


def password_window():
    """The spare's window on the password field, if it shows."""
    windows = map(Window, map(int, xdotool("search", "--onlyvisible", "--class", "exe").split()))
    return next((window for window in windows if window.geometry[2:] == (232, 26)), None)


class KeyboardFocus(Journey):
    def test_the_whole_form_is_filled_in_by_keyboard(self):
        panel = self.open_panel()
        panel.wait_for_focus(ACCOUNT_BOX)
        write("1000")
        keys("Tab")
        write("wrong")
        wait(password_window, "the password window")
        keys("shift+Tab")
        wait(lambda: not password_window(), "the password window to go")
        panel.wait_for_focus(ACCOUNT_BOX)
        keys("End", "1", "Return")
        self.wait_for_log("login of 10001 failed")

        self.wait_for_spare()
        wait(password_window, "the new spare to get the focus")
        write(PASSWORD)
        keys("Tab")
        wait(lambda: not password_window(), "the password window to go")
        keys("space", "Down", "Return", "Tab", "space", "Return")
        self.wait_for_log("signed in 10001 status:30 remember:1")

    def test_the_keyboard_switches_to_several_accounts_and_back(self):
        panel = self.open_panel()
        panel.wait_for_focus(ACCOUNT_BOX)
        keys("shift+Tab", "shift+Tab", "shift+Tab", "space")
        ok_button = (292, 262)
        panel.wait_for_colour(ok_button, ACCENT, "the question about remembering passwords")
        keys("Return")
        wait(lambda: panel.colour((340, PASSWORD_BOX[1])) != WHITE, "the multi-account panel")
        keys("space")
        panel.wait_for_colour((340, PASSWORD_BOX[1]), WHITE, "the form")

    def test_keys_keep_their_order_however_fast_they_cross_between_the_processes(self):
        self.open_panel()
        there_and_back = [*"10", "Tab", *"old", "shift+Tab", "End", *"001", "Tab"]
        xdotool("key", "--delay", 5, *there_and_back, *PASSWORD, "Return")
        self.window("Yuvo - 10001")

    def test_typing_goes_on_after_a_drag_and_a_restore(self):
        panel = self.open_panel()
        write("10001\tse")
        wait(password_window, "the password window")
        left, top, *_ = panel.geometry
        xdotool("mousemove", left + 200, top + 60, "mousedown", 1)
        wait(lambda: not password_window(), "the press to arrive")
        xdotool("mousemove", left + 100, top + 10)
        wait(lambda: panel.geometry[:2] == (left - 100, top - 50), "the panel to follow the pointer")
        xdotool("mouseup", 1)
        self.assertEqual(wait(password_window, "the password window").geometry[:2], panel.on_screen((126, 152)))
        write("sa")

        panel.click(MINIMISE_BUTTON)
        wait(lambda: not find_windows(PANEL_TITLE), "the panel to go")
        xdotool("windowactivate", panel.number)
        wait(password_window, "the password window to come back")
        write("me\r")
        self.window("Yuvo - 10001")

    def test_the_password_window_does_not_show_through_another_window(self):
        first = self.open_panel()
        write("10001\tses")
        wait(password_window, "the password window")
        self.open_panel()
        wait(lambda: not password_window(), "the password window to go")

        first.click((10, 200))
        wait(password_window, "the password window to come back")
        write("ame\r")
        self.window("Yuvo - 10001")

    def test_a_new_spare_takes_over_the_focus_but_not_what_was_typed(self):
        self.open_panel()
        write("10001\tlost")
        wait(password_window, "the password window")
        kill(*self.processes("_PreProcess"))

        self.wait_for_spare()
        wait(password_window, "the new spare to get the focus")
        write(PASSWORD + "\r")
        self.window("Yuvo - 10001")
