#!/usr/bin/env python3
"""A proxy in front of the sync server, as a captive portal or a broken proxy stands between a
computer and its server: while the file PORTAL exists it answers every request with 200 and an
HTML sign-in page; otherwise it forwards the request. Each request is logged with its time and
how it was answered. It shortens the client's long polls of the change feed to 3 s (the server
does not honour their timeout), so that a poll meets the portal as soon as it starts: it holds
such a request while no portal stands, then forwards it as an ordinary read of the feed.
GET /_proxy/clock answers the proxy's own time, the clock of the log, and is neither logged nor
forwarded. Usage: portal_proxy.py PORT UPSTREAM PORTAL LOG"""
import http.server, os, re, sys, time, urllib.error, urllib.request

port, upstream, portal, log = int(sys.argv[1]), sys.argv[2].rstrip("/"), sys.argv[3], sys.argv[4]


class Proxy(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def record(self, how):
        with open(log, "a") as out:
            out.write(f"{time.time():.3f} {how} {self.command} {self.path}\n")

    def answer(self, status, headers, body):
        self.send_response(status)
        for name, value in headers:
            if name.lower() not in ("transfer-encoding", "connection", "content-length"):
                self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_one(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else None
        if self.path == "/_proxy/clock":
            return self.answer(200, [("Content-Type", "text/plain")], f"{time.time():.3f}".encode())
        path = self.path
        if "feed=longpoll" in path:
            held_until = time.time() + 3
            while not os.path.exists(portal) and time.time() < held_until:
                time.sleep(0.05)
            path = re.sub(r"feed=longpoll", "feed=normal", path)
        if os.path.exists(portal):
            self.record("portal")
            return self.answer(200, [("Content-Type", "text/html")],
                               b"<html><body><h1>Sign in to the network</h1></body></html>")
        request = urllib.request.Request(upstream + path, data=body, method=self.command)
        for name in ("Authorization", "Content-Type", "Accept"):
            if self.headers.get(name):
                request.add_header(name, self.headers[name])
        self.record("forward")
        try:
            with urllib.request.urlopen(request, timeout=30) as reply:
                self.answer(reply.status, reply.getheaders(), reply.read())
        except urllib.error.HTTPError as error:
            self.answer(error.code, error.headers.items(), error.read())

    do_GET = do_PUT = do_POST = do_DELETE = do_HEAD = handle_one

    def log_message(self, *args):
        pass


http.server.ThreadingHTTPServer(("127.0.0.1", port), Proxy).serve_forever()
