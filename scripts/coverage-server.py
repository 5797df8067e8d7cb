#!/usr/bin/env python3
"""A stand-in score server for scripts/coverage, on a free loopback port.

  coverage-server.py garbage   answers every request with something the game
                               cannot use, in turn: plain junk, an empty body,
                               binary noise, rows of the wrong shape, rows of
                               the right length holding no numbers, an error
                               status, a reply past the game's size limit, a
                               connection closed without a reply
  coverage-server.py refuse    holds a port that refuses every connection
                               (bound, never listened on): a server that is down

Prints the port on its first line, then serves until its parent's script
ends it, or by itself after --life seconds (default 7200) at the latest."""
import argparse
import random
import socket
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def replies():
    noise = random.Random(7)
    return [
        (200, b"garbage"),
        (200, b""),
        (200, bytes(noise.randrange(256) for _ in range(300))),
        (200, b"1,2;x,y,z;;,,,;" * 4),
        (200, b";".join(b",".join([b"n/a"] * n) for n in range(1, 12))),
        (500, b"<html><body>Internal Server Error</body></html>"),
        (200, b"9" * (1024 * 1024 + 16)),
        (None, b""),
        (404, b"<html><body>Not Found</body></html>"),
        (200, b"-1"),
    ]


class Garbage(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    table = replies()
    count = 0
    lock = threading.Lock()

    def answer(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length > 0:
            self.rfile.read(min(length, 65536))
        with Garbage.lock:
            status, body = Garbage.table[Garbage.count % len(Garbage.table)]
            Garbage.count += 1
        if status is None:
            self.close_connection = True
            return
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    do_GET = answer
    do_POST = answer

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["garbage", "refuse"])
    parser.add_argument("--life", type=float, default=7200.0)
    args = parser.parse_args()
    deadline = time.monotonic() + args.life
    if args.mode == "refuse":
        held = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        held.bind(("127.0.0.1", 0))
        print(held.getsockname()[1], flush=True)
        while time.monotonic() < deadline:
            time.sleep(min(5.0, max(0.0, deadline - time.monotonic())))
        return 0
    server = ThreadingHTTPServer(("127.0.0.1", 0), Garbage)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    while time.monotonic() < deadline:
        time.sleep(min(5.0, max(0.0, deadline - time.monotonic())))
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
