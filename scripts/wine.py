"""Wine prefixes under build/wine, and private desktops (Xvfb, openbox and a prefix) to run programs in."""

import contextlib
import fcntl
import os
import shlex
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
PREFIXES = BUILD / "wine"
# Made by scripts/setup where the kernel runs no 32-bit programs, and absent elsewhere.
EMULATED_WINE = BUILD / "emulated_wine" / "bin"
SETTINGS = ROOT / "scripts" / "prefix.reg"
QUIET = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
# Wine starts these on demand; they belong to the prefix and not to whoever happened to need them first.
WINE_DAEMONS = {"explorer.exe", "plugplay.exe", "rpcss.exe", "services.exe", "svchost.exe", "winedevice.exe"}


def process_file(pid, name):
    """A file of /proc about a process, such as its "environ"; empty once every thread of the process has ended.

    A process whose first thread has ended shows nothing under its own number, but its other threads still show it.
    """
    folder = Path("/proc", str(pid))
    with contextlib.suppress(OSError):
        for place in (folder, *sorted((folder / "task").iterdir())):
            with contextlib.suppress(OSError):
                if content := (place / name).read_bytes():
                    return content
    return b""


def windows_path(path):
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def environment(prefix):
    return {
        "WINEDEBUG": "-all",
        **os.environ,
        "PATH": f"{EMULATED_WINE}:{os.environ['PATH']}",
        "WINEPREFIX": str(prefix),
        "WINEARCH": "win32",
        "WINEDLLOVERRIDES": "mscoree=;mshtml=;winemenubuilder.exe=",
        "LC_ALL": "C.UTF-8",
    }


def template_prefix():
    """The prefix that all others are copied from. Making it takes seconds, so it is kept until its settings change."""
    prefix = PREFIXES / "template"
    applied = prefix / "applied-settings"
    PREFIXES.mkdir(parents=True, exist_ok=True)
    with open(PREFIXES / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not applied.exists() or applied.read_bytes() != SETTINGS.read_bytes():
            print("Preparing the Wine prefix", flush=True)
            env = environment(prefix) | {"DISPLAY": ""}
            for command in (["wine", "regedit", "/S", windows_path(SETTINGS)], ["wineserver", "-w"]):
                subprocess.run(command, env=env, check=True, timeout=600, **QUIET)
            shutil.copy(SETTINGS, applied)
    return prefix


def copy_prefix(prefix):
    """Makes a prefix with a registry and folders of its own; Windows' files are hard links to the template's."""
    template = template_prefix()
    prefix.mkdir(parents=True)
    own = [*template.glob("*.reg"), template / ".update-timestamp", template / "dosdevices"]
    subprocess.run(["cp", "-a", *own, prefix], check=True)
    subprocess.run(["cp", "-al", template / "drive_c", prefix], check=True)


def bound_by_modes():
    """What to start Wine with so that read-only files stay so: its server would write to them when root starts it."""
    command = ["setpriv", "--bounding-set=-dac_override"]
    return command if os.geteuid() == 0 and subprocess.call([*command, "test", "-w", PREFIXES], **QUIET) == 0 else []


def clean_up_on_signals():
    """Turns a request to end into an ordinary exit, on whose way out the desktops are stopped."""
    for ending in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(ending, lambda *_: sys.exit("Interrupted."))


def wait_until(condition, what, seconds=120):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"Gave up waiting for {what}")
        time.sleep(0.02)


class Desktop:
    """A display and a prefix that nothing else uses. All its state is in its folder, so it can outlive a script.

    Wine's processes leave their parent and its process group. They do keep its environment, so a variable marks
    the processes that were started here.
    """

    MARK = "SIGNDECK_DESKTOP"

    def __init__(self, folder):
        self.folder = folder
        self._display = folder / "display"
        self._residents = folder / "residents"

    @property
    def running(self):
        return self._residents.exists() and bool(self._processes())

    @property
    def env(self):
        display = ":" + self._display.read_text().strip() if self._display.exists() else ""
        return environment(self.folder / "prefix") | {"DISPLAY": display, self.MARK: str(self.folder)}

    def case_env(self, folder, app, modules):
        """Makes the folder of a test or a benchmark, with an empty profile, and gives the environment to run it in."""
        (folder / "profile").mkdir(parents=True)
        return self.env | {
            "TEST_FOLDER": str(folder),
            "TEST_APP": str(app),
            "YUVO_PROFILE": windows_path(folder / "profile"),
            "PYTHONPATH": f"{modules}:{ROOT / 'scripts'}",
        }

    def start(self):
        self.stop()
        copy_prefix(self.folder / "prefix")
        with open(self._display, "w") as display:
            self._spawn(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
                        stdout=display)
        wait_until(lambda: self._display.read_text().endswith("\n"), "Xvfb")
        managed = self.folder / "managed"
        self._spawn(["openbox", "--sm-disable", "--startup", shlex.join(["touch", str(managed)])])
        wait_until(managed.exists, "openbox")

        # A shell that waits for ever keeps Wine booted and its desktop window open between programs.
        os.mkfifo(self.folder / "silence")
        with open(self.folder / "silence", "r+b", buffering=0) as silence:
            self._spawn([*bound_by_modes(), "wine", "cmd", "/k", "echo.>booted"], stdin=silence)
        wait_until((self.folder / "booted").exists, "Wine")
        self._residents.write_text(" ".join(map(str, self._processes())))

    def end_programs(self):
        """Ends whatever was started since start(), on Wine's side and on Linux's."""
        residents = set(map(int, self._residents.read_text().split()))
        self._end(lambda pid, name: pid not in residents and name not in WINE_DAEMONS, signal.SIGKILL)

    def stop(self):
        if not self.folder.exists():
            return
        subprocess.run(["wineserver", "-k"], env=self.env, **QUIET)
        # Xvfb is asked rather than killed, so that it removes its socket.
        self._end(lambda pid, name: name != "Xvfb", signal.SIGKILL)
        self._end(lambda pid, name: True, signal.SIGTERM)
        shutil.rmtree(self.folder)

    def _spawn(self, command, **streams):
        subprocess.Popen(command, env=self.env, cwd=self.folder, start_new_session=True, **(QUIET | streams))

    def _processes(self):
        mark = os.fsencode(f"{self.MARK}={self.folder}")
        found = {}
        for pid in map(int, filter(str.isdigit, os.listdir("/proc"))):
            if mark in process_file(pid, "environ").split(b"\0"):
                found[pid] = process_file(pid, "comm").decode(errors="replace").strip()
        return found

    def _end(self, chosen, how):
        def none_left():
            pids = [pid for pid, name in self._processes().items() if chosen(pid, name)]
            for pid in pids:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(pid, how)
            return not pids

        wait_until(none_left, "processes to end")
