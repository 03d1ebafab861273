"""The dialogs of a login in progress: each does its job across the two processes, and leaves a panel that works."""

import subprocess

from driver import *

DIALOG_OK = (314, 272)
DIALOG_CLOSE = (368, 65)
CODE_PICTURE = (24, 116), (150, 56)
NEW_PICTURE = (240, 131)
WITH_MESSAGES = (82, 178)
PROMPT_LOGO = (35, 104)
ADD_TILE = (194, 148)
CODE_BORDER = (100, 184)
ANSWER_BORDER = (100, 158)
ACCOUNT_BORDER = (250, 104)
PASSWORD_BORDER = (250, 148)
LINE = "#B9C6D2"
TITLE_BOTTOM = 38
FORM_TOP = 104
UPDATE_BUTTON_EDGE = 210
CODE_ALPHABET = "ACEHKLNPTUXY3479"


def rows_of(panel, x, colour, height=302):
    """The rows in which a column of the panel shows the colour."""
    column = panel.shot((x, 0), (1, height), "rgb")
    return [y for y in range(height) if "#" + column[3 * y : 3 * y + 3].hex().upper() == colour]


def enter(text):
    write(text)
    keys("Return")


def outlines(picture):
    """The dark characters of a picture, from left to right, each as a grid of 12 x 12 flags."""
    command = ["convert", "-", "-colorspace", "gray", "-threshold", "45%", "-compress", "none", "pbm:-"]
    _, width, _, *bits = subprocess.run(command, input=picture, capture_output=True).stdout.split()
    ink = {(i % int(width), i // int(width)) for i, bit in enumerate(bits) if bit == b"1"}
    columns = {x for x, _ in ink}
    starts = sorted(x for x in columns if x - 1 not in columns)
    ends = sorted(x + 1 for x in columns if x + 1 not in columns)
    for left, right in zip(starts, ends):
        rows = [y for x, y in ink if left <= x < right]
        top, height = min(rows), max(rows) + 1 - min(rows)
        cells = [(i + 0.5) / 12 for i in range(12)]
        yield [(left + int(u * (right - left)), top + int(v * height)) in ink for v in cells for u in cells]


def read_code(picture):
    """Reads the characters as a person would: by their likeness to known ones."""
    sample = ["convert", "-font", "Liberation-Sans-Bold-Italic", "-pointsize", "30", f"label:{' '.join(CODE_ALPHABET)}"]
    known = list(zip(outlines(subprocess.run([*sample, "png:-"], capture_output=True).stdout), CODE_ALPHABET))
    unlike = lambda first, second: sum(a != b for a, b in zip(first, second))
    return "".join(min(known, key=lambda each: unlike(each[0], seen))[1] for seen in outlines(picture))


class DialogJourney(Journey):
    def setUp(self):
        super().setUp()
        self.panel = self.open_panel()

    def back_at_the_form(self):
        self.panel.wait_for_form()
        self.wait_for_spare()
        self.panel.wait_for_colour(PASSWORD_BORDER, ACCENT, "the focus to return to the password")

    def still_signs_in(self):
        self.panel.sign_in("10001")
        self.window("Yuvo - 10001")

    def system_close(self):
        keys("alt+F4")


class VerificationCode(DialogJourney):
    def next_code(self, previous=None):
        def shown():
            self.panel.wait_for_colour(CODE_BORDER, ACCENT, "the code's edit with the focus")
            code = read_code(self.panel.shot(*CODE_PICTURE))
            return len(code) == 4 and code != previous and code

        return wait(shown, "a new picture")

    def test_a_new_picture_a_wrong_code_and_the_right_one(self):
        self.panel.sign_in("10004")
        code = self.next_code()
        self.assertEqual(len(find_windows(PANEL_TITLE) + find_windows("Yuvo2013")), 1)
        self.panel.click(NEW_PICTURE)
        code = self.next_code(code)
        enter("nope")
        self.wait_for_log("after a wrong one")
        enter(self.next_code(code).lower())
        self.window("Yuvo - 10004")
        self.panel.wait_until_ended()

    def test_cancelling_or_closing_it_returns_to_the_form(self):
        for leave in (lambda: keys("Escape"), self.system_close):
            self.panel.sign_in("10004")
            self.next_code()
            leave()
            self.back_at_the_form()
        self.still_signs_in()

    def test_it_outlasts_texts_and_data_from_another_program_too_large_for_a_stack(self):
        self.panel.sign_in("10004")
        code = self.next_code()
        self.start("send-large", PANEL_TITLE, program="outsider.exe").wait(timeout=PATIENCE)
        enter(code.lower())
        self.window("Yuvo - 10004")

    def test_closing_the_window_under_it_ends_both_processes(self):
        self.panel.sign_in("10004")
        self.next_code()
        self.panel.click(CLOSE_BUTTON)
        self.wait_until_all_ended()


class PasswordGuard(DialogJourney):
    def wait_for_question(self):
        self.wait_for_log("waiting for the guard's answer")

    def answer(self, text):
        self.wait_for_question()
        enter(text)

    def test_a_wrong_answer_and_the_right_one(self):
        self.panel.sign_in("10005")
        self.answer("green")
        self.answer("Blue")
        self.window("Yuvo - 10005")
        self.panel.wait_until_ended()

    def test_an_account_among_several_is_asked_in_a_window_of_its_own(self):
        self.panel.click(SWITCH_BUTTON)
        self.panel.wait_for_colour(PROMPT_LOGO, ACCENT, "the tip about several accounts")
        keys("Return")
        self.panel.wait_for_form()
        self.panel.click(ADD_TILE)
        self.panel.wait_for_colour(ACCOUNT_BORDER, ACCENT, "the form that adds an account")
        self.panel.sign_in("10005")
        self.panel.wait_for_form()
        self.panel.click(SIGN_IN_BUTTON)

        # The window of the account's own process, which goes on as its client.
        asking = self.window("Yuvo - 10005")
        asking.wait_for_colour(ANSWER_BORDER, ACCENT, "the question with the focus")
        self.answer("green")
        self.answer("blue")
        wait(lambda: [w for w in find_windows("Yuvo - 10005") if w.number != asking.number], "the client of 10005")
        self.panel.wait_until_ended()

    def test_cancelling_or_running_out_of_tries_returns_to_the_form(self):
        self.panel.sign_in("10005")
        self.wait_for_question()
        keys("Escape")
        self.back_at_the_form()

        self.panel.sign_in("10005")
        for _ in range(3):
            self.answer("red")
        self.panel.wait_for_message()
        # Two lines, between the product's name and the form.
        message = rows_of(self.panel, 8, DANGER_SOFT)
        self.assertGreater(len(message), 50)
        self.assertGreater(message[0], TITLE_BOTTOM)
        self.assertLess(message[-1], FORM_TOP)
        self.back_at_the_form()
        self.still_signs_in()


class Refusals(DialogJourney):
    def test_the_unfreeze_page_or_its_button_closes_the_window(self):
        self.panel.sign_in("10007")
        self.wait_for_log("page /unfreeze for 10007")
        self.panel.wait_for_colour(DIALOG_LOGO, ORANGE, "the unfreeze window")
        # Space follows the page's first link: on to the second page, and from there out.
        wait(lambda: keys("space") or self.panel.colour(DIALOG_LOGO) != ORANGE, "the page to close its window")
        self.wait_for_log("page /unfreeze_sent for 10007")
        self.back_at_the_form()

        self.panel.sign_in("10007")
        self.panel.wait_for_colour(DIALOG_LOGO, ORANGE, "the unfreeze window")
        self.panel.click(DIALOG_CLOSE)
        self.back_at_the_form()
        self.still_signs_in()

    def test_the_update_starts_on_ok_only(self):
        for leave, accepted in ((lambda: keys("Escape"), 0), (self.system_close, 0), (lambda: keys("Return"), 1)):
            self.panel.sign_in("10008")
            self.panel.wait_for_colour(PROMPT_LOGO, ACCENT, "the update prompt")
            # Its slimmer buttons keep the line of the others.
            button = rows_of(self.panel, UPDATE_BUTTON_EDGE, ACCENT)
            self.assertAlmostEqual((button[0] + button[-1]) / 2, SIGN_IN_BUTTON[1], delta=1)
            leave()
            self.back_at_the_form()
            wait(lambda: self.log().count("update accepted") == accepted, f"{accepted} accepted updates")
        self.still_signs_in()


class DeletingAnAccount(Journey):
    def is_saved(self, nick_name):
        return nick_name.encode("utf-16-le") in (self.profile / "Accounts.dat").read_bytes()

    def delete_first(self, panel, *answer):
        panel.click(ACCOUNT_ARROW)
        wait(lambda: panel.colour(PASSWORD_BORDER) not in (ACCENT, LINE), "the list over the password box")
        keys("Down", "Prior", "Delete")
        panel.wait_for_colour(DIALOG_LOGO, ACCENT, "the question")
        for step in answer:
            keys(step) if isinstance(step, str) else panel.click(step)
        panel.wait_for_form()

    def test_it_goes_with_or_without_its_messages_unless_they_are_in_use(self):
        for account in ("10002", "10003"):
            self.open_panel().sign_in(account)
            self.window(f"Yuvo - {account}")
            (self.profile / "Users" / account).mkdir(parents=True, exist_ok=True)
        self.sign_out("10002")
        panel = self.open_panel()

        self.delete_first(panel, "Escape")
        self.delete_first(panel, WITH_MESSAGES, DIALOG_OK)
        panel.wait_for_message()
        self.assertTrue(self.is_saved("Cleo"))

        self.delete_first(panel, "Return")
        wait(lambda: not self.is_saved("Cleo"), "the first account to go")
        self.delete_first(panel, WITH_MESSAGES, DIALOG_OK)
        wait(lambda: not self.is_saved("Ben"), "the second account to go")
        self.assertEqual([folder.name for folder in (self.profile / "Users").iterdir()], ["10003"])

        panel.sign_in("10001")
        self.window("Yuvo - 10001")
