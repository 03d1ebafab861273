"""Real proxy servers on loopback. Their ports reach the tests as environment variables.

HTTP_OPEN, SOCKS_OPEN          let everybody through
HTTP_PASSWORD, SOCKS_PASSWORD  want the user "ada" with the password "lovelace"
HTTP_DENYING, SOCKS_DENYING    speak their protocol and refuse the request
HTTP_DIRECT                    lets everybody through to this machine itself, with no stand-in for the Internet
SILENT                         accepts connections and never answers
DEAD                           refuses connections
"""

import contextlib
import os
import socket
import socketserver
import subprocess
import threading

import wine

LOOPBACK = "127.0.0.1"
USER, PASSWORD = "ada", "lovelace"


class Upstream(socketserver.StreamRequestHandler):
    """Stands in for the Internet behind tinyproxy: agrees to a tunnel to the address under test, and to no other."""

    def handle(self):
        request = self.rfile.readline().split()
        while self.rfile.readline().strip():
            pass
        status = b"200 OK" if request[:2] == [b"CONNECT", b"login.yuvo.example:443"] else b"502 Bad Gateway"
        self.wfile.write(b"HTTP/1.0 " + status + b"\r\n\r\n")


def tinyproxy(port, upstream, rule):
    return ["tinyproxy", "-d", "-c"], f"""
Listen {LOOPBACK}
Port {port}
{f"Upstream http {LOOPBACK}:{upstream}" if upstream else ""}
{rule}
"""


def danted(port, folder, method, verdict):
    return ["/usr/sbin/danted", "-p", folder / f"{port}.pid", "-f"], f"""
logoutput: stderr
internal: {LOOPBACK} port = {port}
external: {LOOPBACK}
socksmethod: {method}
client pass {{ from: 0/0 to: 0/0 }}
socks {verdict} {{ from: 0/0 to: 0/0 }}
"""


def own_user_database(folder):
    """danted checks passwords against the system's accounts; this gives it accounts of its own instead."""
    digest = subprocess.check_output(["openssl", "passwd", "-6", PASSWORD], text=True).strip()
    files = {
        "PASSWD": f"{USER}:x:{os.getuid()}:{os.getgid()}::/:/bin/false",
        "SHADOW": f"{USER}:{digest}:19000:0:99999:7:::",
        "GROUP": f"{USER}:x:{os.getgid()}:",
    }
    for name, line in files.items():
        (folder / name).write_text(line + "\n")
    return {"LD_PRELOAD": "libnss_wrapper.so"} | {f"NSS_WRAPPER_{name}": str(folder / name) for name in files}


def is_listening(port):
    with socket.socket() as probe:
        return probe.connect_ex((LOOPBACK, port)) == 0


def bound_socket(cleanup):
    bound = cleanup.enter_context(socket.socket())
    bound.bind((LOOPBACK, 0))
    return bound


def start(cleanup, folder, server, *settings, env=None):
    """Starts a server on a free port of loopback until the cleanup, and gives the port."""
    with bound_socket(cleanup) as reserved:
        port = reserved.getsockname()[1]
    command, configuration = server(port, *settings)
    (folder / f"{port}.conf").write_text(configuration)
    process = subprocess.Popen([*command, folder / f"{port}.conf"], env=env, **wine.QUIET)
    cleanup.callback(process.wait)
    cleanup.callback(process.terminate)
    wine.wait_until(lambda: process.poll() is not None or is_listening(port), command[0])
    if process.poll() is not None:
        raise RuntimeError(f"{command[0]} did not start with:{configuration}")
    return port


@contextlib.contextmanager
def provide(folder):
    with contextlib.ExitStack() as cleanup:
        internet = cleanup.enter_context(socketserver.ThreadingTCPServer((LOOPBACK, 0), Upstream))
        threading.Thread(target=internet.serve_forever, daemon=True).start()
        cleanup.callback(internet.shutdown)
        upstream = internet.server_address[1]

        silent = bound_socket(cleanup)
        silent.listen()
        ports = {
            "HTTP_OPEN": start(cleanup, folder, tinyproxy, upstream, ""),
            "HTTP_PASSWORD": start(cleanup, folder, tinyproxy, upstream, f"BasicAuth {USER} {PASSWORD}"),
            "HTTP_DENYING": start(cleanup, folder, tinyproxy, upstream, "ConnectPort 22"),
            "HTTP_DIRECT": start(cleanup, folder, tinyproxy, None, ""),
            "SOCKS_OPEN": start(cleanup, folder, danted, folder, "none", "pass"),
            "SOCKS_PASSWORD": start(cleanup, folder, danted, folder, "username", "pass", env=own_user_database(folder)),
            "SOCKS_DENYING": start(cleanup, folder, danted, folder, "none", "block"),
            "SILENT": silent.getsockname()[1],
            "DEAD": bound_socket(cleanup).getsockname()[1],
        }
        yield {name: str(port) for name, port in ports.items()}
