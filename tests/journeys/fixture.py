"""A real HTTP proxy and a real SOCKS5 proxy on loopback, as a user would start them: they let everybody through to
this machine. Their ports reach the journeys as TINYPROXY_PORT and DANTED_PORT."""

import contextlib
import runpy
from pathlib import Path

proxies = runpy.run_path(str(Path(__file__).parents[1] / "services" / "proxy" / "fixture.py"))


@contextlib.contextmanager
def provide(folder):
    with contextlib.ExitStack() as cleanup:
        start = proxies["start"]
        yield {
            "TINYPROXY_PORT": str(start(cleanup, folder, proxies["tinyproxy"], None, "")),
            "DANTED_PORT": str(start(cleanup, folder, proxies["danted"], folder, "none", "pass")),
        }
