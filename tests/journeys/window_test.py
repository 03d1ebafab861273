"""The login window, before anyone signs in."""

import subprocess

from driver import *

CHECKED = ACCENT


def is_checked(panel, box):
    return panel.colour((box[0] - 4, box[1] - 4)) == CHECKED


def sign_in_button_middle(column):
    """The row of the middle of the sign-in button in a column through it, or None when the card is not there."""
    rows = {row for row, colour in enumerate(column) if colour in (ACCENT, ACCENT_UNDER_POINTER)}
    if not rows:
        return None
    bottom = top = max(rows)
    while top - 1 in rows:
        top -= 1
    return (top + bottom) // 2


class LoginWindow(Journey):
    def test_opens_centred_and_a_second_one_cascades(self):
        first = self.open_panel()
        left, top = centred_panel()
        self.assertEqual(first.geometry, (left, top, *PANEL_SIZE))

        second = self.open_panel()
        self.assertEqual(second.geometry[:2], (left + 24, top + 24))

        # Each panel has its own spare, and closing one leaves the other whole.
        second.click(CLOSE_BUTTON)
        second.wait_until_ended()
        wait(lambda: len(self.processes()) == 2, "the second panel's spare to end")
        first.sign_in("10001")
        self.window("Yuvo - 10001")
        first.wait_until_ended()

        # The first panel's place is free again, and its hide animation was no move of the user's.
        self.assertEqual(self.open_panel().geometry[:2], (left, top))

    def test_its_form_is_whole_from_the_first_frame(self):
        left, top = centred_panel()
        self.skip_log("spare ready")
        self.start()
        # Down the password box, from above the place where the drop begins to below the one where it ends.
        frames = film(left + PASSWORD_BOX[0], top + PANEL_DROP[0], PANEL_SIZE[1] - PANEL_DROP[0] + PANEL_DROP[1],
                      until=lambda: "spare ready" in self.log())

        cards = [(frame, middle) for frame in frames if (middle := sign_in_button_middle(frame)) is not None]
        self.assertGreater(len(cards), 1)
        above = SIGN_IN_BUTTON[1] - PASSWORD_BOX[1]
        for number, (frame, middle) in enumerate(cards, 1):
            self.assertEqual(frame[middle - above], WHITE, f"the password box in frame {number} of the card")

    def test_is_dragged_minimised_and_closed(self):
        started = time.monotonic()
        panel = self.open_panel()
        left, top, *_ = panel.geometry
        xdotool("mousemove", left + 200, top + 60, "mousedown", 1, "sleep", 0.5)
        xdotool("mousemove", left + 160, top + 40, "sleep", 0.5, "mousemove", left + 100, top + 10, "sleep", 0.5)
        wait(lambda: panel.geometry[:2] == (left - 100, top - 50), "the window to follow the pointer")
        xdotool("mouseup", 1)

        panel.enter_password()
        panel.click(MINIMISE_BUTTON)
        wait(lambda: not xdotool("search", "--onlyvisible", "--class", "exe"), "the panel and its password edit to go")
        minimised = 4
        time.sleep(minimised)

        xdotool("windowactivate", panel.number)
        panel.wait_for_form()
        panel.click(CLOSE_BUTTON)
        closed = time.monotonic()
        self.wait_until_all_ended()

        # The banner was on the screen before and after, but not in between.
        shown = self.wait_for_log("data 0x10001002=0102(..)(..)")
        seconds = int(shown[2] + shown[1], 16)
        self.assertTrue(1 <= seconds <= closed - started - minimised, seconds)

    def test_check_boxes_follow_each_other_and_the_status_menu_is_obeyed(self):
        panel = self.open_panel()
        panel.enter_account("10002")
        panel.click(AUTO_LOGIN_BOX)
        wait(lambda: is_checked(panel, REMEMBER_BOX), "automatic sign-in to bring 'remember' with it")
        panel.click(REMEMBER_BOX)
        wait(lambda: not is_checked(panel, REMEMBER_BOX), "'remember' to clear")

        panel.click(STATUS_BUTTON)
        keys("Down", "Return")
        panel.enter_password()
        panel.click(SIGN_IN_BUTTON)
        self.wait_for_log("signed in 10002 status:30 remember:0")

    def test_saved_accounts_complete_and_drop_down(self):
        for account in ("user@example.org", "10002"):
            self.open_panel().sign_in(account)
            self.sign_out(account)

        panel = self.open_panel()
        panel.sign_in("us")
        self.sign_out("user@example.org")

        # The latest account is filled in and heads the list.
        panel = self.open_panel()
        panel.click(ACCOUNT_ARROW)
        keys("Down", "Return")
        panel.enter_password()
        keys("Return")
        self.window("Yuvo - 10002")


class BrokenInstallation(Journey):
    def test_a_missing_module_or_skin_is_named_and_fails(self):
        whole = self.app
        for missing in ("Signdeck.dll", "skin"):
            self.app = self.folder / f"without-{missing}"
            self.app.mkdir()
            for entry in whole.iterdir():
                if entry.name != missing and not entry.name.endswith("_test.exe"):
                    subprocess.run(["cp", "-al", entry, self.app], check=True)

            process = self.start()
            self.wait_for_log(f"cannot start.*{missing}")
            self.window("Yuvo")
            keys("Return")
            self.assertNotEqual(process.wait(PATIENCE), 0)
