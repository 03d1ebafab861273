"""Starts the built client in its own Wine prefix and waits for the last of its processes."""

import os
import subprocess
import sys

import wine


def main():
    prefix = wine.PREFIXES / "client"
    if not prefix.exists():
        wine.copy_prefix(prefix)
    env = wine.environment(prefix)
    if profile := os.environ.get("YUVO_PROFILE"):
        os.makedirs(profile, exist_ok=True)
        env["YUVO_PROFILE"] = wine.windows_path(profile)

    try:
        status = subprocess.call(["wine", wine.BUILD / "app" / "Yuvo.exe", *sys.argv[1:]], env=env)
        # The first process may hand over to others and leave; the server stays for as long as any of them.
        subprocess.call(["wineserver", "-w"], env=env)
        return status
    except KeyboardInterrupt:
        subprocess.call(["wineserver", "-k"], env=env)
        return 130


if __name__ == "__main__":
    sys.exit(main())
