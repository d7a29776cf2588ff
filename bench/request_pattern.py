#!/usr/bin/env python3
"""The floor of brivv-cli's way of fetching a page's files, for bench/latency_bench.sh.

Makes the requests `brivv-cli get --all --parallel N` makes, in the same order, and nothing
else: the page's header pass (HEAD) and document pass (GET) over one connection, then N
connections (the first is the page's) that each take the next file and ask for it until no
file is left: one at a time (N = 1) with a HEAD and then a GET, several at once with one GET
(a plain reply is both passes). It keeps nothing it receives, so its time is what the round
trips, the server and the proxy cost, with next to no work of its own.

Usage: request_pattern.py PAGE_URL N   (prints the milliseconds taken; http only)
"""
import re
import socket
import sys
import threading
import time
import urllib.parse


def main():
    url, count = sys.argv[1], int(sys.argv[2])
    parts = urllib.parse.urlsplit(url)
    host, port = parts.hostname, parts.port or 80
    folder = parts.path.rsplit("/", 1)[0] + "/"

    def connect():
        s = socket.create_connection((host, port))
        s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        return s

    def request(s, method, path):
        s.sendall(f"{method} {path} HTTP/1.1\r\nHost: {parts.netloc}\r\n\r\n".encode())
        data = b""
        while b"\r\n\r\n" not in data:
            block = s.recv(65536)
            if not block:
                raise ConnectionError("connection closed")
            data += block
        head, _, body = data.partition(b"\r\n\r\n")
        if method == "HEAD":
            return b""
        length = int(re.search(rb"\r\ncontent-length:\s*(\d+)", head, re.I).group(1))
        while len(body) < length:
            block = s.recv(65536)
            if not block:
                raise ConnectionError("connection closed")
            body += block
        return body

    start = time.perf_counter()
    first = connect()
    request(first, "HEAD", parts.path)
    page = request(first, "GET", parts.path)
    files = [folder + name.decode() for name in re.findall(rb'href="([^"/]+\.zip)"', page)]
    lock = threading.Lock()
    failures = []

    def run(s):
        try:
            s = s or connect()
            while True:
                with lock:
                    if not files:
                        return
                    path = files.pop(0)
                if count == 1:
                    request(s, "HEAD", path)
                request(s, "GET", path)
        except OSError as error:
            failures.append(error)

    workers = [threading.Thread(target=run, args=(first if i == 0 else None,))
               for i in range(count)]
    for w in workers:
        w.start()
    for w in workers:
        w.join()
    if failures:
        print(f"request_pattern: {failures[0]}", file=sys.stderr)
        return 1
    print(round((time.perf_counter() - start) * 1000))
    return 0


if __name__ == "__main__":
    sys.exit(main())
