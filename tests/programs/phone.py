"""Debian's Chromium as a touch phone, driven over its DevTools pipe, with a server for the game's files."""

import base64
import collections
import fcntl
import http.server
import json
import os
import select
import shutil
import subprocess
import tempfile
import threading
import time
import zlib
from pathlib import Path
from urllib.parse import urlparse


class Site(http.server.ThreadingHTTPServer):
    """Serves folders on the loopback address, each at a path of its own, and pages given whole in `pages`. The files
    named in `missing` are not found, or with `missing_page` answered by the host's own page and status 200, and those
    in `dropped` lose their connection before an answer. Nothing answers while `offline`, and while `stalled` a request
    is taken and not answered until the stall ends; a file named in `stops_at` stops after that many of its bytes,
    until `resume()`. A folder's address without its slash redirects to the slash, as most hosts do; with `slash`
    "optional" the folder's page is served at both, and with "dropped" the address with the slash redirects to the one
    without, which serves the page. With `open_to_all`, the files may be read by pages of any origin, as by a sandboxed
    frame, whose origin is none.

    As hosts may: with `compress` "length" the files are sent gzipped, with the length of what is sent, and with
    "stream" gzipped without a length, as a stream that ends with the connection; `rate` holds all that is sent to
    that many bytes a second, and `cache_control` is what the host says of keeping each answer. With `keyed_by_path`,
    the host is behind a cache on the way that keeps the first answer for each file by its path alone, without the
    query, until a request says not to take it from a cache. `sent` counts the bytes of answers sent, in all and for
    each file by its name, and `sent_unpacked` the bytes of the files that they hold."""

    class Handler(http.server.SimpleHTTPRequestHandler):
        def do_GET(self):
            server = self.server
            if server.offline:
                self.close_connection = True
                return
            server.unstalled.wait(60)
            address = urlparse(self.path).path
            if address in server.pages:
                self.send_page(server.pages[address].encode())
                return
            for path, folder in server.folders.items():
                bare = path.rstrip("/")
                if address == bare and server.slash == "added" or address == path != "/" and server.slash == "dropped":
                    self.send_response(301)
                    self.send_header("Location", path if address == bare else bare)
                    self.end_headers()
                    return
                if address == bare:
                    address = path
                if address.startswith(path):
                    self.name = address[len(path):]
                    if self.name in server.dropped:
                        self.close_connection = True
                        return
                    if self.name in server.missing:
                        if server.missing_page:
                            self.send_page(b"<!DOCTYPE html><title>Not here</title><h1>This page is not here</h1>")
                        else:
                            self.send_error(404)
                        return
                    file = self.name or "index.html"
                    if server.keyed_by_path is not None:
                        self.send_kept(address, folder / file)
                    elif server.compress:
                        self.send_compressed(folder / file)
                    else:
                        self.directory, self.path = str(folder), "/" + file
                        super().do_GET()
                    return
            self.send_error(404)

        def send_kept(self, address, file):
            kept, fresh = self.server.keyed_by_path, ("no-cache", "max-age=0")
            if address not in kept or any(word in self.headers.get("Cache-Control", "") for word in fresh):
                if not file.is_file():
                    self.send_error(404)
                    return
                kept[address] = file.read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(str(file)))
            self.send_header("Content-Length", str(len(kept[address])))
            self.end_headers()
            self.send_pieces([(kept[address], len(kept[address]))])

        def send_compressed(self, file):
            if not file.is_file():
                self.send_error(404)
                return
            pieces = self.server.gzipped(file)
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(str(file)))
            self.send_header("Content-Encoding", "gzip")
            if self.server.compress == "length":
                self.send_header("Content-Length", str(sum(len(piece) for piece, _ in pieces)))
            self.end_headers()
            self.send_pieces(pieces)

        def copyfile(self, source, outputfile):
            self.send_pieces((chunk, len(chunk)) for chunk in iter(lambda: source.read(1 << 16), b""))

        def send_pieces(self, pieces):
            """Sends pieces of what is sent, each with the size of the file's bytes that it holds."""
            server, sent = self.server, 0
            stop = server.stops_at.get(self.name)
            for piece, unpacked in pieces:
                if stop is not None and sent + len(piece) >= stop:
                    piece, unpacked = piece[:stop - sent], 0
                if server.rate:
                    server.hold_to_rate(len(piece))
                self.wfile.write(piece)
                sent += len(piece)
                server.count(self.name, len(piece), unpacked)
                if sent == stop:
                    self.wfile.flush()
                    server.stopped_at = time.monotonic()
                    server.resumed.wait(120)
                    self.close_connection = True
                    return

        def send_page(self, body):
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            self.server.count(None, len(body), len(body))

        def end_headers(self):
            self.send_header("Cache-Control", self.server.cache_control)
            if self.server.open_to_all:
                self.send_header("Access-Control-Allow-Origin", "*")
            super().end_headers()

        def log_message(self, *_):
            pass

    def __init__(self, folder, path="/"):
        super().__init__(("127.0.0.1", 0), self.Handler)
        self.folders = {}
        self.pages = {}
        self.missing = set()
        self.offline = False
        self.slash = "added"
        self.open_to_all = False
        self.missing_page = False
        self.dropped = set()
        self.stops_at = {}
        self.stopped_at = None
        self.resumed = threading.Event()
        self.compress = None
        self.rate = None
        self.cache_control = "no-store"
        self.keyed_by_path = None
        self.sent = collections.Counter()
        self.sent_unpacked = collections.Counter()
        self._sending = threading.Lock()
        self._next_send = 0
        self._gzipped = {}
        self.unstalled = threading.Event()
        self.unstalled.set()
        self.url = self.serve(folder, path)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def count(self, name, size, unpacked):
        with self._sending:
            for counter, bytes in ((self.sent, size), (self.sent_unpacked, unpacked)):
                counter["all"] += bytes
                if name:
                    counter[name] += bytes

    def hold_to_rate(self, size):
        with self._sending:
            start = max(time.monotonic(), self._next_send)
            self._next_send = start + size / self.rate
        time.sleep(max(self._next_send - time.monotonic(), 0))

    def gzipped(self, file):
        """The file gzipped in pieces, each flushed with the size of the file's bytes that it holds."""
        with self._sending:
            if file not in self._gzipped:
                packer, body, pieces = zlib.compressobj(6, zlib.DEFLATED, 16 + zlib.MAX_WBITS), file.read_bytes(), []
                for start in range(0, len(body), 1 << 16):
                    chunk = body[start:start + (1 << 16)]
                    pieces.append((packer.compress(chunk) + packer.flush(zlib.Z_SYNC_FLUSH), len(chunk)))
                pieces.append((packer.flush(), 0))
                self._gzipped[file] = pieces
            return self._gzipped[file]

    def resume(self):
        """Ends the stop of the files in `stops_at`, whose connections then close, and lets them be sent whole."""
        self.stops_at = {}
        self.resumed.set()

    def serve(self, folder, path):
        """Serves the folder at the path, which ends with a slash, and gives its address."""
        self.folders[path] = folder
        # The deepest folder first, so that a folder inside another is found.
        self.folders = dict(sorted(self.folders.items(), key=lambda item: -len(item[0])))
        return f"http://127.0.0.1:{self.server_port}{path}"

    @property
    def stalled(self):
        return not self.unstalled.is_set()

    @stalled.setter
    def stalled(self, on):
        (self.unstalled.clear if on else self.unstalled.set)()

    def server_close(self):
        self.stalled = False
        self.resumed.set()
        super().server_close()

    def handle_error(self, *_):
        """A page that gives up on one file drops the others in mid-download."""


class Phone:
    def __init__(self, size, language="en-US"):
        self.size = size
        self._language = language
        self._profile = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
        browser_reads, self._commands = os.pipe()
        self._answers, browser_writes = os.pipe()

        def pipe_on_3_and_4():
            for source, target in [(fcntl.fcntl(end, fcntl.F_DUPFD, 10), 3 + i)
                                   for i, end in enumerate((browser_reads, browser_writes))]:
                os.dup2(source, target)

        flags = ["--headless", "--remote-debugging-pipe", f"--user-data-dir={self._profile.name}", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
                 "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self._browser = subprocess.Popen([shutil.which("chromium"), *flags], preexec_fn=pipe_on_3_and_4,
                                         close_fds=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(browser_reads)
        os.close(browser_writes)
        self._unread = b""
        self._calls = 0
        self._tab = None
        self._sessions = {}
        self._frame = None
        self.errors = []

    def quit(self):
        self._browser.terminate()
        self._browser.wait()
        os.close(self._commands)
        os.close(self._answers)
        self._profile.cleanup()

    def call(self, method, **params):
        self._calls += 1
        message = {"id": self._calls, "method": method, "params": params}
        if not method.startswith("Target."):
            message["sessionId"] = self._frame or self._sessions[self._tab]
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read()
            if answer.get("method") == "Runtime.exceptionThrown":
                self.errors.append(answer["params"]["exceptionDetails"])
            if answer.get("id") == self._calls:
                assert "error" not in answer, f"{method}: {answer['error']}"
                return answer["result"]

    def _read(self):
        while b"\0" not in self._unread:
            assert select.select([self._answers], [], [], 180)[0], "the browser does not answer"
            received = os.read(self._answers, 1 << 20)
            assert received, "the browser has gone"
            self._unread += received
        message, _, self._unread = self._unread.partition(b"\0")
        return json.loads(message)

    def open(self, url, before_page="", beside=False):
        """Opens the address in a new tab, and closes the tabs before unless it is to stand beside them. Gives back the
        tab, for `switch_to`."""
        old_tabs = [] if beside else list(self._sessions)
        self._tab = self.call("Target.createTarget", url="about:blank")["targetId"]
        self._frame = None
        for tab in old_tabs:
            self.close(tab)
        self._sessions[self._tab] = self.call("Target.attachToTarget", targetId=self._tab, flatten=True)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.hold(self.size)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.call("Emulation.setUserAgentOverride", userAgent="Android phone", acceptLanguage=self._language)
        self.call("Page.addScriptToEvaluateOnNewDocument", source=before_page)
        self.call("Page.navigate", url=url)
        return self._tab

    def close(self, tab):
        self.call("Target.closeTarget", targetId=tab)
        del self._sessions[tab]

    def switch_to(self, tab, front=True):
        """Sends the calls from now on to the tab, and puts it in front unless told otherwise."""
        self._tab = tab
        if front:
            self.call("Target.activateTarget", targetId=tab)

    def hide(self):
        """Puts another tab in front, as a phone does with a page that goes into the background."""
        self._cover = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.call("Target.activateTarget", targetId=self._cover)

    def show(self):
        self.call("Target.closeTarget", targetId=self._cover)
        self.call("Target.activateTarget", targetId=self._tab)

    def hold(self, size):
        self.call("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1], deviceScaleFactor=1, mobile=True)

    def evaluate(self, script):
        return self.call("Runtime.evaluate", expression=script, awaitPromise=True, returnByValue=True)["result"].get(
            "value")

    def enter_frame(self):
        """Sends the calls from now on to the page in the tab's frame, until `leave_frame`."""

        def frame():
            targets = self.call("Target.getTargets")["targetInfos"]
            return next((target["targetId"] for target in targets if target.get("parentId") == self._tab), None)

        self.wait_for("a frame", frame, seconds=30)
        self._frame = self.call("Target.attachToTarget", targetId=frame(), flatten=True)["sessionId"]
        self.call("Runtime.enable")

    def leave_frame(self):
        self._frame = None

    def wait_for(self, what, condition, seconds=120):
        deadline = time.monotonic() + seconds
        while not condition():
            assert time.monotonic() < deadline, f"timed out waiting for {what}; page errors: {self.errors}"
            time.sleep(0.05)

    def tap(self, *spots):
        """One finger for each spot, all down at once."""
        fingers = [{"x": x, "y": y, "id": finger} for finger, (x, y) in enumerate(spots)]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=fingers)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def shot(self, path):
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(base64.b64decode(self.call("Page.captureScreenshot")["data"]))
