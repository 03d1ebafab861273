"""Runs the tests of the `check` build:  run_tests.py [SUITE [FILTER]]

A suite is a folder under tests/ with a GoogleTest program, unittest modules named *_test.py, or both. Workers share
out the cases; each worker has a desktop of its own, and each case a process of its own, which finds

  TEST_FOLDER    a fresh folder, which is also its working directory; kept in build/check/failed if the case fails
  YUVO_PROFILE   the empty folder TEST_FOLDER/profile, as a Windows path
  TEST_APP       the folder of the binaries

A suite that needs something from the Linux side has a fixture.py with a context manager `provide(folder)`. It is
entered once for the run, with a scratch folder, and yields the environment variables to add for the suite's cases.

TEST_JOBS sets the number of workers, TEST_TIMEOUT the seconds that a case may take, and TEST_VERBOSE=1 shows the
output of the cases that pass too.
"""

import contextlib
import fnmatch
import math
import os
import queue
import runpy
import shutil
import subprocess
import sys
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

import wine

CHECK = wine.BUILD / "check"
APP = CHECK / "app"
FAILED = CHECK / "failed"
# A journey keeps two processors busy, and the client's own time limits do not stretch with the load.
JOBS = int(os.environ.get("TEST_JOBS") or max(len(os.sched_getaffinity(0)) // 2, 1))
TIMEOUT = int(os.environ.get("TEST_TIMEOUT", 480))
# Booting a desktop costs about as much as this many ordinary cases, or as one that drives the client.
CASES_PER_WORKER = 12


@dataclass
class Suite:
    name: str
    folder: Path
    has_program: bool
    env: dict = field(default_factory=dict)


@dataclass
class Case:
    suite: Suite
    name: str
    command: list
    # Printed only by a case that ran to its end; an exit code of 0 alone could come from the code under test.
    success_line: str
    weight: int = 1

    def __str__(self):
        return f"{self.suite.name}: {self.name}"


def read_suites():
    rows = (line.split("\t") for line in (CHECK / "suites.tsv").read_text().splitlines())
    return [Suite(name, Path(folder), kind == "program") for name, folder, kind in rows]


def program_cases(suite, desktop):
    program = ["wine", APP / f"{suite.name}_test.exe"]
    listing = subprocess.run([*program, "--gtest_list_tests"], env=desktop.env | suite.env, timeout=TIMEOUT,
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True, errors="replace")
    if listing.returncode != 0:
        sys.exit(f"{listing.stdout}{program[1].name} could not list its tests (exit code {listing.returncode})")
    for line in filter(str.strip, listing.stdout.splitlines()):
        if line.startswith(" "):
            name = group + line.split()[0]
            yield Case(suite, name, [*program, f"--gtest_filter={name}"], "[  PASSED  ] 1 test.")
        else:
            group = line.split()[0]


def script_cases(suite):
    def flatten(tests):
        for test in tests:
            yield from flatten(test) if isinstance(test, unittest.TestSuite) else [test]

    loader = unittest.TestLoader()
    tests = loader.discover(str(suite.folder), "*_test.py")
    if loader.errors:
        sys.exit("\n".join(loader.errors))
    for test in flatten(tests):
        name = test.id().split(".", 1)[1]
        yield Case(suite, name, [sys.executable, "-B", "-m", "unittest", test.id()], "OK", CASES_PER_WORKER)


def matches(name, gtest_filter):
    wanted, _, unwanted = gtest_filter.partition("-")

    def any_of(patterns):
        return any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns.split(":"))

    return any_of(wanted or "*") and not any_of(unwanted)


def run_case(case, desktop):
    """Runs and reports one case, and tells whether it passed."""
    folder = desktop.folder / "case"
    env = desktop.case_env(folder, APP, case.suite.folder) | case.suite.env
    started = time.monotonic()
    # A file and not a pipe, which a surviving child process would hold open.
    log = folder / "output.txt"
    with open(log, "ab") as sink:
        try:
            status = subprocess.call(case.command, env=env, cwd=folder, timeout=TIMEOUT, start_new_session=True,
                                     stdin=subprocess.DEVNULL, stdout=sink, stderr=sink)
            problem = f"exit code {status}" if status else None
        except subprocess.TimeoutExpired:
            problem = f"still running after {TIMEOUT} s"
    desktop.end_programs()

    output = log.read_text(errors="replace")
    if not problem and case.success_line not in output.splitlines():
        problem = "ended without passing"
    if problem:
        kept = FAILED / f"{case.suite.name}.{case.name.replace('/', '.')}"
        shutil.rmtree(kept, ignore_errors=True)
        shutil.move(folder, kept)
        report = f"FAILED  {case} ({problem}; files in {kept.relative_to(wine.ROOT)})\n{output}\n"
    else:
        shutil.rmtree(folder)
        report = f"ok      {case} ({time.monotonic() - started:.1f} s)\n"
        report += output if os.environ.get("TEST_VERBOSE") else ""
    print(report, end="", flush=True)
    return not problem


def run_cases(cases, desktops):
    """Shares the cases out among the desktops, the long ones first, and returns those that failed."""
    waiting = queue.SimpleQueue()
    for case in sorted(cases, key=lambda case: -case.weight):
        waiting.put(case)
    failed = []

    def work(desktop):
        if not desktop.running:
            desktop.start()
        with contextlib.suppress(queue.Empty):
            while case := waiting.get_nowait():
                if not run_case(case, desktop):
                    failed.append(case)

    with ThreadPoolExecutor(len(desktops)) as pool:
        try:
            list(pool.map(work, desktops))
        except BaseException:
            with contextlib.suppress(queue.Empty):
                while waiting.get_nowait():
                    pass
            for desktop in filter(lambda desktop: desktop.running, desktops):
                desktop.end_programs()
            raise
    return failed


def main(suite_name=None, gtest_filter="*"):
    suites = [suite for suite in read_suites() if suite_name in (None, suite.name)]
    FAILED.mkdir(exist_ok=True)
    scratch = wine.PREFIXES / f"tests-{os.getpid()}"
    desktops = [wine.Desktop(scratch / f"worker-{index}") for index in range(JOBS)]

    with contextlib.ExitStack() as cleanup:
        cleanup.callback(shutil.rmtree, scratch, ignore_errors=True)
        for desktop in desktops:
            cleanup.callback(desktop.stop)
        desktops[0].start()

        cases = []
        for suite in suites:
            if (fixture := suite.folder / "fixture.py").exists():
                folder = scratch / "fixtures" / suite.name
                folder.mkdir(parents=True)
                suite.env = cleanup.enter_context(runpy.run_path(str(fixture))["provide"](folder))
            cases += program_cases(suite, desktops[0]) if suite.has_program else []
            cases += script_cases(suite)
        cases = [case for case in cases if matches(case.name, gtest_filter)]
        if not cases:
            sys.exit("No test matches.")
        failed = run_cases(cases, desktops[:math.ceil(sum(case.weight for case in cases) / CASES_PER_WORKER)])

    for case in failed:
        print(f"FAILED  {case}")
    print(f"{len(cases) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    wine.clean_up_on_signals()
    sys.exit(main(*sys.argv[1:]))
