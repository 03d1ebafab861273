"""Drives the built client as a user does: real processes, real keys and clicks, and what shows on the screen.

    class SignIn(Journey):
        def test_a_password_signs_in(self):
            panel = self.open_panel()
            panel.sign_in("10001")
            self.window("Yuvo - 10001")

Every step waits for its condition. A journey that fails leaves screen.png and the profile, with the client's log, in
build/check/failed.
"""

import os
import re
import signal
import subprocess
import time
import unittest
from pathlib import Path

import wine

PANEL_TITLE = "Yuvo International"
PANEL_SIZE = (388, 302)
# How far above and below its place the panel passes as it drops in.
PANEL_DROP = (-24, 3)
PASSWORD = "sesame"
PATIENCE = 120
LOGIN_REPEAT_GUARD = 1.1
FOCUS_SETTLING = 0.3

# Places on the card, and colours of the skin.
ACCOUNT_BOX = (220, 121)
ACCOUNT_ARROW = (347, 121)
PASSWORD_BOX = (240, 165)
BOX_HEIGHT = 34
STATUS_BUTTON = (97, 177)
REMEMBER_BOX = (127, 201)
AUTO_LOGIN_BOX = (300, 201)
SIGN_IN_BUTTON = (194, 272)
SWITCH_BUTTON = (35, 272)
CANCEL_BUTTON = (194, 272)
MINIMISE_BUTTON = (340, 17)
CLOSE_BUTTON = (369, 17)
DIALOG_LOGO = (32, 72)
ACCENT = "#088BD6"
FOCUS_RING = "#62B8EE"
ACCENT_UNDER_POINTER = "#1C9AE2"
ORANGE = "#F09A1A"
WHITE = "#FFFFFF"
DANGER_SOFT = "#FDECEA"


def wait(condition, what):
    """Gives the first result of `condition` that is true."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Gave up waiting for {what}")
        time.sleep(0.1)
    return result


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout


def wait_for_keyboard():
    """A new window is on the screen before it has the keyboard, and a key sent in between goes nowhere."""
    wait(lambda: xdotool("getwindowfocus", "getwindowpid"), "a program to take the keyboard")


def keys(*names):
    wait_for_keyboard()
    xdotool("key", "--delay", 60, *names)


def write(text):
    wait_for_keyboard()
    xdotool("type", "--delay", 60, text)


def centred_panel():
    """Where the first panel of a profile opens: the left and top of the middle of the screen."""
    screen_width, screen_height = map(int, xdotool("getdisplaygeometry").split())
    return (screen_width - PANEL_SIZE[0]) // 2, (screen_height - PANEL_SIZE[1]) // 2


def film(left, top, height, until):
    """Shots of a column of the screen, one after the other until `until()` is true: each a list of colours, top down.

    A shot takes tens of milliseconds, so a fault must last a few to be seen.
    """
    frames = []
    deadline = time.monotonic() + PATIENCE
    while not until():
        if time.monotonic() > deadline:
            raise AssertionError("Gave up filming")
        command = ["import", "-silent", "-window", "root", "-crop", f"1x{height}+{left}+{top}", "-depth", "8", "rgb:-"]
        column = subprocess.run(command, capture_output=True).stdout
        frames.append(["#" + column[row : row + 3].hex().upper() for row in range(0, len(column), 3)])
    return frames


def is_running(pid):
    return bool(wine.process_file(pid, "cmdline"))


def kill(pid):
    os.kill(pid, signal.SIGKILL)
    wait(lambda: not is_running(pid), f"process {pid} to end")


def find_windows(title):
    """The visible windows with this title."""
    pattern = re.sub(r"([.+()\[\]])", r"\\\1", title)
    return [Window(int(number)) for number in xdotool("search", "--onlyvisible", "--name", f"^{pattern}$").split()]


class Window:
    def __init__(self, number):
        self.number = number
        self.pid = int(xdotool("getwindowpid", number) or 0)

    @property
    def geometry(self):
        """Left, top, width and height."""
        values = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.number).split())
        return tuple(int(values[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))

    def on_screen(self, place):
        left, top, *_ = self.geometry
        return left + place[0], top + place[1]

    def click(self, place):
        xdotool("mousemove", *self.on_screen(place), "click", 1)

    def hover(self, place):
        xdotool("mousemove", *self.on_screen(place))

    def shot(self, place=(0, 0), size=None, form="png"):
        """What the screen shows there, whichever window it belongs to; by default the whole window, as a PNG."""
        area = "{}x{}+{}+{}".format(*(size or self.geometry[2:]), *self.on_screen(place))
        command = ["import", "-silent", "-window", "root", "-crop", area, "-depth", "8", f"{form}:-"]
        return subprocess.run(command, capture_output=True).stdout

    def colour(self, place):
        return "#" + self.shot(place, (1, 1), "rgb").hex().upper()

    def wait_for_colour(self, place, colour, what):
        wait(lambda: self.colour(place) == colour, what)

    def wait_until_ended(self):
        wait(lambda: not is_running(self.pid), "the window's process to end")


class Panel(Window):
    """The login window in its single-account mode."""

    def wait_for_form(self):
        corner = (SIGN_IN_BUTTON[0] - 80, SIGN_IN_BUTTON[1] - 11)
        wait(lambda: self.colour(corner) in (ACCENT, ACCENT_UNDER_POINTER), "the input view")

    def wait_for_message(self):
        self.wait_for_colour((12, 80), DANGER_SOFT, "a message over the panel")

    def cancel(self):
        self.wait_for_colour((CANCEL_BUTTON[0] - 50, CANCEL_BUTTON[1]), WHITE, "the Cancel button")
        self.click(CANCEL_BUTTON)
        self.wait_for_form()

    def focus(self, box):
        """The password box is another process's window, so keys could overtake a click that was not waited for.

        Just after the password's window has come up, Wine sometimes drops a click on the panel, or lets that window
        take the keyboard back from the box that was clicked. A user would click again, and so does this.
        """

        def holds_focus():
            if not self.has_focus(box):
                self.click(box)
                time.sleep(FOCUS_SETTLING)
            if not self.has_focus(box):
                return False
            time.sleep(FOCUS_SETTLING)
            return self.has_focus(box)

        wait(holds_focus, "the box to take the focus")

    def has_focus(self, box):
        return self.colour((box[0], box[1] - BOX_HEIGHT // 2)) == ACCENT

    def wait_for_focus(self, box):
        wait(lambda: self.has_focus(box), "the box to take the focus")

    def enter_account(self, account):
        self.focus(ACCOUNT_BOX)
        keys("ctrl+a", "BackSpace")
        write(account)

    def enter_password(self, password=PASSWORD):
        self.focus(PASSWORD_BOX)
        write(password)

    def sign_in(self, account, password=PASSWORD):
        self.enter_account(account)
        self.enter_password(password)
        keys("Return")

    def press_sign_in_again(self):
        """The button ignores a press that follows the one before within a second."""
        time.sleep(LOGIN_REPEAT_GUARD)
        self.click(SIGN_IN_BUTTON)


class Journey(unittest.TestCase):
    def setUp(self):
        self.folder = Path(os.environ["TEST_FOLDER"])
        self.profile = self.folder / "profile"
        self.app = Path(os.environ["TEST_APP"])
        self._lines_seen = {}
        # The display outlives a case, and so does the pointer: one left over a button paints it in its hover colour.
        xdotool("mousemove", 0, 0)

    def tearDown(self):
        subprocess.run(["import", "-silent", "-window", "root", self.folder / "screen.png"])
        # A process that crashes on its way out is gone like any other, but Wine says so in the case's output.
        self.assertNotIn("wine: Unhandled", (self.folder / "output.txt").read_text(errors="replace"))

    def start(self, *arguments, program="Yuvo.exe", **options):
        """Starts a client and gives its subprocess.Popen, which takes the options."""
        process = subprocess.Popen(["wine", self.app / program, *arguments], **options)
        self.addCleanup(process.wait)
        self.addCleanup(process.kill)
        return process

    def open_panel(self, *arguments, **options):
        """Starts a client and waits until its panel can take a password."""
        return self.wait_for_new_panel(lambda: self.start(*arguments, **options))

    def wait_for_new_panel(self, action):
        """Does what brings up a panel in a new process, and waits until it can take a password."""
        # By process, since a panel that is just leaving can pass its window's number on to the new one, or show its
        # window once more while it hides it.
        known = {0, *self.processes()}
        self.skip_log("spare ready")
        action()
        fresh = wait(lambda: [w for w in find_windows(PANEL_TITLE) if w.pid not in known], "a new panel")
        self.wait_for_spare()
        return Panel(fresh[0].number)

    def window(self, title):
        return wait(lambda: find_windows(title), f"the window '{title}'")[0]

    def sign_out(self, account):
        window = self.window(f"Yuvo - {account}")
        window.click((window.geometry[2] - 19, 17))
        window.wait_until_ended()

    def sign_in_at_start(self, account):
        """Leaves a profile in which the account is remembered and signs in automatically."""
        panel = self.open_panel()
        panel.enter_account(account)
        panel.click(AUTO_LOGIN_BOX)
        panel.enter_password()
        keys("Return")
        self.sign_out(account)
        self.wait_until_all_ended()

    def log(self):
        """The log that all the client's processes write to."""
        path = self.profile / "Logs" / "Yuvo.log"
        return path.read_text(errors="replace") if path.exists() else ""

    def wait_for_log(self, pattern):
        """Gives the next match of a regular expression: each call for one pattern waits for one more."""
        index = self._lines_seen.get(pattern, 0)
        self._lines_seen[pattern] = index + 1
        return wait(lambda: list(re.finditer(pattern, self.log()))[index:], f"'{pattern}' in the log")[0]

    def skip_log(self, pattern):
        """Makes wait_for_log ignore the matches so far."""
        self._lines_seen[pattern] = len(re.findall(pattern, self.log()))

    def wait_for_spare(self):
        """Waits for the next spare: one starts with the panel, and one after every attempt that did not sign in.

        A retry then comes soon enough to fall within the sign-in button's guard against a second press, so this
        also waits that out.
        """
        self.wait_for_log("spare ready")
        time.sleep(LOGIN_REPEAT_GUARD)

    def processes(self, word="Yuvo.exe"):
        """The ids of this journey's client processes whose command line holds the word, such as "_PreProcess"."""
        mark = os.fsencode(f"TEST_FOLDER={self.folder}")
        found = []
        for process in Path("/proc").glob("[0-9]*"):
            pid = int(process.name)
            if word.encode() in wine.process_file(pid, "cmdline"):
                if mark in wine.process_file(pid, "environ").split(b"\0"):
                    found.append(pid)
        return found

    def wait_until_all_ended(self):
        wait(lambda: not self.processes(), "every client process to end")
