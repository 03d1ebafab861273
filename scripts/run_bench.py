"""Runs the benchmarks of the release build one after the other, on a private desktop:  run_bench.py [NAME]"""

import os
import subprocess
import sys

import wine

APP = wine.BUILD / "app"


def main(name="*"):
    commands = [["wine", program] for program in sorted(APP.glob(f"{name}_bench.exe"))]
    commands += [[sys.executable, "-B", script] for script in sorted(wine.ROOT.glob(f"bench/{name}_bench.py"))]
    if wine.EMULATED_WINE.exists():
        print("Wine runs under an emulator here, which costs time and memory in proportion to the code that runs.")

    desktop = wine.Desktop(wine.PREFIXES / f"bench-{os.getpid()}")
    try:
        desktop.start()
        for command in commands:
            folder = desktop.folder / command[-1].stem
            # The scripts drive the client as the journeys do.
            env = desktop.case_env(folder, APP, wine.ROOT / "tests" / "journeys")
            subprocess.run(command, env=env, cwd=folder, check=True, timeout=600)
            desktop.end_programs()
    finally:
        desktop.stop()


if __name__ == "__main__":
    wine.clean_up_on_signals()
    sys.stdout.reconfigure(line_buffering=True)
    main(*sys.argv[1:])
