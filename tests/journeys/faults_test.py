"""Processes that die and files that are damaged or cannot be written."""

import random
import re
import subprocess
from collections import namedtuple

from driver import *

WM_CLOSE = 0x10
# The ways of opening a window's system menu from outside: as a taskbar does, by Alt and Space, and by a click on the
# icon of a caption.
ASKS_FOR_SYSTEM_MENU = ((0x313,), (0x112, 0xF100, ord(" ")), (0xA1, 3))
LOGIN_TITLE = "Yuvo2013"

# A window at the top of a process, as outsider.exe lists it; both numbers are Windows' own.
Listed = namedtuple("Listed", "process window size shown title")


class KilledProcess(Journey):
    def test_a_killed_panel_leaves_nothing_behind(self):
        kill(self.open_panel().pid)
        self.wait_until_all_ended()

        panel = self.open_panel()
        panel.sign_in("10009")
        self.wait_for_log("request for 10009")
        kill(panel.pid)
        self.wait_until_all_ended()

    def test_the_panel_outlives_a_spare_killed_before_the_login(self):
        panel = self.open_panel()
        kill(*self.processes("_PreProcess"))
        self.wait_for_spare()
        panel.sign_in("10001")
        self.window("Yuvo - 10001")

    def test_the_panel_outlives_a_spare_killed_during_the_login(self):
        panel = self.open_panel()
        panel.sign_in("10009")
        self.wait_for_log("request for 10009")
        kill(*self.processes("_PreProcess"))
        panel.wait_for_message()
        self.wait_for_spare()
        panel.sign_in("10001")
        self.window("Yuvo - 10001")

    def test_a_killed_client_gives_its_account_back(self):
        first = self.open_panel()
        first.sign_in("10001")
        client = self.window("Yuvo - 10001")
        first.wait_until_ended()
        kill(client.pid)

        self.open_panel().sign_in("10001")
        self.wait_for_log("(?s)signed in 10001.*signed in 10001")


class AnotherProgram(Journey):
    """What another program on the desktop can do to the client's windows."""

    def outsider(self, *arguments):
        """Runs the program that plays another one on the desktop, and gives what it printed."""
        run = self.start(*arguments, program="outsider.exe", stdout=subprocess.PIPE, text=True)
        output = run.communicate(timeout=PATIENCE)[0]
        self.assertEqual(run.returncode, 0, output)
        return output

    def windows_of(self, title):
        """The windows at the top of every process that has a window of this title, hidden ones included."""
        listed = []
        for line in self.outsider("list", title).splitlines():
            process, window, size, shown, *text = line.split(" ", 4)
            listed.append(Listed(process, window, size, shown == "shown", "".join(text)))
        return listed

    def windows_of_hidden(self, title):
        """The windows of the process whose login frame, of this title, is hidden: a spare's or a login process's."""
        frame_size = "{}x{}".format(*PANEL_SIZE)

        def found():
            listed = self.windows_of(title)
            frames = [w for w in listed if w.title == title and w.size == frame_size and not w.shown]
            return frames and [w for w in listed if w.process == frames[0].process]

        return wait(found, f"a hidden frame titled '{title}'")

    def wait_until_replaced(self, process, role):
        """Waits until the process has ended, and its panel has a new spare."""
        wait(lambda: not is_running(process), f"the {role} to end")
        self.wait_for_spare()

    def send(self, window, *message):
        self.assertEqual(self.outsider("send", window.window, *map(str, message)).strip(), "answered")

    def assertAllAnswered(self, report, processes):
        pattern = r"(\d+) processes with (\d+) windows, (\d+) asked, (\d+) answered, (\d+) windows left"
        found = re.search(pattern, report)
        self.assertTrue(found, report)
        self.assertEqual(int(found[1]), processes, report)
        self.assertEqual(found[3], found[4], report)
        self.assertEqual(found[2], found[5], report)

    def test_a_client_whose_window_thread_ended_gives_its_account_back(self):
        first = self.open_panel()
        first.sign_in("10001")
        client = self.window("Yuvo - 10001")
        first.wait_until_ended()
        self.outsider("end-thread", "Yuvo - 10001")
        client.wait_until_ended()

        self.open_panel().sign_in("10001")
        self.wait_for_log("(?s)signed in 10001.*signed in 10001")

    def test_line_requests_and_messages_too_large_for_a_stack_end_no_window(self):
        commands = ("ask-line", "send-large")
        panel = self.open_panel()
        for command in commands:
            self.assertAllAnswered(self.outsider(command, PANEL_TITLE), processes=2)
        panel.sign_in("10001")
        self.window("Yuvo - 10001")
        panel.wait_until_ended()
        for command in commands:
            self.assertAllAnswered(self.outsider(command, "Yuvo - 10001"), processes=1)
        self.sign_out("10001")

    def test_wine_still_passes_a_line_request_from_another_program_with_a_buffer_of_its_own(self):
        """What the architecture says of line requests. Should this fail, Wine passes them as Windows does."""
        receiver = self.start("line-window", "Line window", program="outsider.exe", stdout=subprocess.PIPE, text=True)
        self.window("Line window")
        report = self.outsider("ask-line", "Line window")
        self.assertAllAnswered(report, processes=1)
        found = re.search(r"(\d+) replies changed more than their answer, to requests for (\d+) or (\d+) ", report)
        self.assertTrue(found, report)
        # The window writes nothing, yet the asker's buffer comes back changed.
        self.assertGreater(int(found[1]), 0, report)
        # Nor does the room that the asker gives reach the window, which tells it before it answers.
        room = int(re.fullmatch(r"handed room for (\d+) characters", receiver.stdout.readline().strip())[1])
        self.assertNotIn(room, (int(found[2]), int(found[3])))

    def test_wine_still_drops_a_message_too_large_for_the_stack_and_says_so_to_the_loop(self):
        """What the client's message loops are written for. Should this fail, Wine delivers such messages now."""
        plain = self.start("plain-window", "Plain window", program="outsider.exe")
        self.window("Plain window")
        self.outsider("send-large", "Plain window")
        self.assertEqual(plain.wait(timeout=PATIENCE), 0)

    def test_a_login_process_opens_no_system_menu_and_ends_when_it_is_done(self):
        panel = self.open_panel()
        [login] = self.processes("_PreProcess")
        panel.sign_in("10005")
        self.wait_for_log("waiting for the guard's answer")
        for window in self.windows_of_hidden(LOGIN_TITLE):
            for ask in ASKS_FOR_SYSTEM_MENU:
                self.send(window, *ask)
        # By the keyboard, which a menu would have taken.
        keys("Escape")
        self.wait_until_replaced(login, "login process")
        panel.sign_in("10001")
        self.window("Yuvo - 10001")

    def test_a_spare_asked_to_close_leaves_and_another_takes_its_place(self):
        panel = self.open_panel()
        taskkill = lambda windows: subprocess.run(["wine", "taskkill", "/pid", windows[0].process], capture_output=True)
        frame = lambda windows: self.send([w for w in windows if w.title == PANEL_TITLE][0], WM_CLOSE)
        tiny = lambda windows: self.send([w for w in windows if w.size == "1x1"][0], WM_CLOSE)
        for close in taskkill, frame, tiny:
            [spare] = self.processes("_PreProcess")
            windows = self.windows_of_hidden(PANEL_TITLE)
            self.skip_log("spare ready")
            close(windows)
            self.wait_until_replaced(spare, "spare")
        panel.sign_in("10002")
        self.window("Yuvo - 10002")

    def test_a_login_process_asked_to_close_leaves_and_the_panel_says_so(self):
        panel = self.open_panel()
        [login] = self.processes("_PreProcess")
        panel.sign_in("10009")
        self.wait_for_log("request for 10009")
        frame = [w for w in self.windows_of_hidden(LOGIN_TITLE) if w.title == LOGIN_TITLE]
        self.send(frame[0], WM_CLOSE)
        panel.wait_for_message()
        self.wait_until_replaced(login, "login process")
        panel.click(CLOSE_BUTTON)
        self.wait_until_all_ended()

    def test_a_panel_asked_to_close_by_its_window_of_one_pixel_leaves_with_its_spare(self):
        self.open_panel()
        listed = self.windows_of(PANEL_TITLE)
        [frame] = [w for w in listed if w.title == PANEL_TITLE and w.shown]
        [tiny] = [w for w in listed if w.process == frame.process and w.size == "1x1" and not w.title]
        self.send(tiny, WM_CLOSE)
        self.wait_until_all_ended()

    def test_the_password_field_stays_when_it_alone_is_asked_to_close(self):
        panel = self.open_panel()
        # Neither the frame nor the window of one pixel, nor Wine's own.
        [field] = [w for w in self.windows_of_hidden(PANEL_TITLE) if not w.title and w.size != "1x1"]
        self.send(field, WM_CLOSE)
        panel.sign_in("10001")
        self.window("Yuvo - 10001")


def rewritten(damage):
    """Damages the content of a file."""
    return lambda file: file.write_bytes(damage(file.read_bytes()))


class DamagedProfile(Journey):
    def stored_files(self):
        files = [file for file in self.profile.rglob("*") if file.is_file() and file.parent.name != "Logs"]
        self.assertTrue(files)
        return files

    def recovers_from(self, damage):
        self.sign_in_at_start("10001")
        for file in self.stored_files():
            damage(file)

        self.sign_in_at_start("10002")
        self.start()
        self.window("Yuvo - 10002")
        self.assertNotIn("could not save", self.log())

    def test_empty_files_are_replaced(self):
        self.recovers_from(rewritten(lambda data: b""))

    def test_files_that_are_cut_short_are_replaced(self):
        self.recovers_from(rewritten(lambda data: data[:len(data) // 2]))

    def test_random_files_are_replaced(self):
        self.recovers_from(rewritten(lambda data: random.Random(1).randbytes(len(data))))

    def test_files_too_large_to_be_read_are_replaced(self):
        # Sparse, so that they take no room on the disk.
        self.recovers_from(lambda file: os.truncate(file, 300 << 20))

    def test_a_read_only_profile_signs_in_and_keeps_what_it_has(self):
        self.sign_in_at_start("10001")
        before = {file: file.read_bytes() for file in self.stored_files()}
        # The log stays open, so that the journey can follow.
        for path in (self.profile, *self.profile.rglob("*")):
            if "Logs" not in path.parts:
                self.addCleanup(path.chmod, path.stat().st_mode)
                path.chmod(0o555 if path.is_dir() else 0o444)

        self.open_panel("/noAutoLogin").sign_in("10002")
        self.sign_out("10002")
        self.wait_until_all_ended()
        self.assertEqual({file: file.read_bytes() for file in before}, before)

    def test_a_choice_that_cannot_be_saved_is_told_where_it_was_made(self):
        (self.profile / "Accounts.dat").mkdir()
        (self.profile / "Config" / "SigndeckConfig.dat").mkdir(parents=True)
        panel = self.open_panel()
        panel.click(REMEMBER_BOX)  # Spares the question about remembering passwords.
        panel.click(SWITCH_BUTTON)
        panel.wait_for_colour((SWITCH_BUTTON[0] + 4, SWITCH_BUTTON[1] - 36), ACCENT, "the tip over the switch")
        time.sleep(LOGIN_REPEAT_GUARD)  # Longer than the switch waits between two presses.
        panel.click(SWITCH_BUTTON)

        panel.enter_account("10001")
        panel.enter_password()
        keys("Return")
        # On the tip's left edge, under the note of the window.
        self.window("Yuvo - 10001").wait_for_colour((12, 345), ACCENT, "the tip that the sign-in was not saved")
        self.assertRegex(self.log(), r"could not save .*\\Accounts\.dat: it cannot be written")
        self.assertRegex(self.log(), r"could not save .*\\SigndeckConfig\.dat: it cannot be written")


class ManyClients(Journey):
    def test_the_tenth_signs_in_and_the_eleventh_is_refused(self):
        # Nine of the ten are played by a program that only takes their seats.
        crowd = self.start("9", program="seat_holder.exe")
        self.wait_for_log("seats taken")
        tenth = self.open_panel()
        tenth.sign_in("10001")
        self.window("Yuvo - 10001")
        tenth.wait_until_ended()

        panel = self.open_panel()
        panel.sign_in("10002")
        panel.wait_for_message()
        self.assertNotIn("request for 10002", self.log())

        kill(crowd.pid)
        panel.press_sign_in_again()
        self.window("Yuvo - 10002")
