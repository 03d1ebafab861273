"""Measures the running client from the Linux side: its memory, its cost while idle, and the delay of a login."""

import os
import re
import statistics
import time
from pathlib import Path

from driver import CLOSE_BUTTON, Journey, keys, kill, xdotool

ROUNDS = 5
IDLE_SECONDS = 10


def resident_megabytes(pid):
    return int(re.search(r"VmRSS:\s*(\d+)", Path(f"/proc/{pid}/status").read_text())[1]) / 1024


def cpu_seconds(pid):
    return sum(int(task.read_text().split()[0]) for task in Path(f"/proc/{pid}/task").glob("*/schedstat")) / 1e9


class Client(Journey):
    def end_all(self):
        while pids := self.processes():
            kill(pids[0])

    def use_once(self):
        """In a profile's first run the QR button pulses, which is not idling."""
        self.open_panel().click(CLOSE_BUTTON)
        self.wait_until_all_ended()

    def open_idle_panel(self, **options):
        """With the focus on a control that has no blinking caret."""
        panel = self.open_panel(**options)
        panel.wait_for_form()
        keys("shift+Tab")
        time.sleep(3)
        return panel

    def memory_and_idle_time(self):
        self.start(program="bare_window.exe")
        bare = self.window("Bare window")
        panel = self.open_idle_panel()
        ours, reference = resident_megabytes(panel.pid), resident_megabytes(bare.pid)
        kill(bare.pid)
        print(f"resident memory of the panel: {ours:.0f} MB against {reference:.0f} MB of a bare window, "
              f"{ours - reference:+.0f} MB (target: at most +25 MB)")

        before = cpu_seconds(panel.pid)
        time.sleep(IDLE_SECONDS)
        print(f"idle panel: {(cpu_seconds(panel.pid) - before) / IDLE_SECONDS:.2%} of a core (target: under 1%)")

    def idle_repaints(self):
        """Counted in Wine's trace, which is too costly to have on while time is measured."""
        trace = self.folder / "trace.txt"
        with open(trace, "ab") as sink:
            self.open_idle_panel(stderr=sink, env=os.environ | {"WINEDEBUG": "-all,+win"})
        before = trace.read_bytes().count(b"BeginPaint")
        assert before > 0, "the trace shows no painting at all"
        time.sleep(IDLE_SECONDS)
        repaints = trace.read_bytes().count(b"BeginPaint") - before
        print(f"idle panel: {repaints} repaints in {IDLE_SECONDS} s (target: none)")

    def enter_to_request(self):
        times = []
        for _ in range(ROUNDS):
            panel = self.open_panel()
            panel.enter_account("10001")
            panel.enter_password("wrong")
            time.sleep(1)
            requests = self.log().count("request for")
            xdotool("keydown", "--delay", 0, "Return")
            pressed = time.monotonic()
            while self.log().count("request for") == requests:
                assert time.monotonic() < pressed + 30, "the login process made no request"
                time.sleep(0.002)
            times.append(time.monotonic() - pressed)
            xdotool("keyup", "Return")
            self.end_all()
        print(f"Enter to the request in the login process: {statistics.median(times) * 1000:.0f} ms, "
              "of which 100 ms is the launch timer (target: at most 150 ms)")


if __name__ == "__main__":
    client = Client()
    client.setUp()
    for measure in (client.use_once, client.memory_and_idle_time, client.idle_repaints, client.enter_to_request):
        measure()
        client.end_all()
