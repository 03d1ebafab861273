"""Runs the benchmarks of the release build, one after the other, on a private desktop."""

import os
import subprocess

import wine


def main():
    desktop = wine.Desktop(wine.PREFIXES / f"bench-{os.getpid()}")
    try:
        desktop.start()
        for program in sorted((wine.BUILD / "app").glob("*_bench.exe")):
            profile = desktop.folder / program.stem
            profile.mkdir()
            env = desktop.env | {"YUVO_PROFILE": wine.windows_path(profile)}
            subprocess.run(["wine", program], env=env, check=True, timeout=600)
            desktop.end_programs()
    finally:
        desktop.stop()


if __name__ == "__main__":
    main()
