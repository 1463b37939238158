"""Headless Chromium driven over the DevTools protocol: a private profile,
one page, its console watched for errors. Every wait has a wall-clock
deadline (KINOVRA_PATIENCE seconds, 90 by default)."""
import asyncio
import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import urllib.request
import zlib

import websockets

PATIENCE = float(os.environ.get("KINOVRA_PATIENCE", "90"))


class Failure(Exception):
    pass


class Browser:
    def __init__(self, width=1000, height=700):
        self.width, self.height = width, height
        self.profile = tempfile.mkdtemp(prefix="kinovra-chromium-")
        self.process = None
        self.socket = None
        self.next_id = 0
        self.pending = {}
        self.events = []
        self.errors = []
        self.reader = None

    async def __aenter__(self):
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--no-default-browser-check", "--disable-background-networking", "--hide-scrollbars",
             "--mute-audio", f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
             f"--window-size={self.width},{self.height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + PATIENCE
        address = None
        lines = []
        loop = asyncio.get_running_loop()
        while address is None:
            if time.monotonic() > deadline:
                raise Failure("chromium did not open its DevTools port:\n" + "".join(lines[-20:]))
            line = await loop.run_in_executor(None, self.process.stderr.readline)
            if not line and self.process.poll() is not None:
                raise Failure(f"chromium ended with {self.process.returncode}:\n" + "".join(lines[-20:]))
            lines.append(line)
            found = re.search(r"DevTools listening on (ws://[^/]+)/", line)
            if found:
                address = found.group(1)
        # The rest of chromium's chatter is read and dropped.
        loop.run_in_executor(None, lambda: [None for _ in self.process.stderr])
        http = address.replace("ws://", "http://")
        targets = json.load(urllib.request.urlopen(http + "/json/list", timeout=PATIENCE))
        page = next(t for t in targets if t["type"] == "page")
        self.socket = await websockets.connect(page["webSocketDebuggerUrl"], max_size=None)
        self.reader = asyncio.create_task(self.read())
        for domain in ("Page", "Runtime", "Log"):
            await self.send(domain + ".enable")
        # A headless page has no window to be focused in; the page behaves as
        # the one a pupil is using.
        await self.send("Emulation.setFocusEmulationEnabled", enabled=True)
        # The page's own size, whatever the browser's frame takes.
        await self.send("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                        deviceScaleFactor=1, mobile=False)
        return self

    async def __aexit__(self, *exc):
        if self.reader:
            self.reader.cancel()
        if self.socket:
            await self.socket.close()
        if self.process:
            self.process.terminate()
            try:
                self.process.wait(timeout=PATIENCE)
            except subprocess.TimeoutExpired:
                self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    async def read(self):
        async for text in self.socket:
            message = json.loads(text)
            if "id" in message:
                future = self.pending.pop(message["id"], None)
                if future and not future.done():
                    future.set_result(message)
                continue
            method, params = message.get("method"), message.get("params", {})
            self.events.append((method, params))
            if method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                self.errors.append(details.get("exception", {}).get("description") or details.get("text"))
            elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "assert"):
                self.errors.append(" ".join(str(a.get("value", a.get("description"))) for a in params["args"]))
            elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
                self.errors.append(params["entry"]["text"])

    async def send(self, method, **params):
        self.next_id += 1
        future = asyncio.get_running_loop().create_future()
        self.pending[self.next_id] = future
        await self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        try:
            reply = await asyncio.wait_for(future, PATIENCE)
        except asyncio.TimeoutError:
            raise Failure(f"no answer to {method} within {PATIENCE} s")
        if "error" in reply:
            raise Failure(f"{method}: {reply['error']}")
        return reply["result"]

    async def evaluate(self, expression):
        result = await self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    async def wait_for(self, expression, what):
        deadline = time.monotonic() + PATIENCE
        while True:
            value = await self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure(f"waited {PATIENCE} s for {what}")
            await asyncio.sleep(0.05)

    async def wait_event(self, method, since):
        deadline = time.monotonic() + PATIENCE
        while True:
            for m, params in self.events[since:]:
                if m == method:
                    return params
            if time.monotonic() > deadline:
                raise Failure(f"waited {PATIENCE} s for {method}")
            await asyncio.sleep(0.02)

    async def open(self, url):
        """Loads the page and waits until the panel is shown."""
        self.errors.clear()
        await self.send("Page.navigate", url=url)
        await self.wait_for("!!document.querySelector('.kv-panel') && "
                            "getComputedStyle(document.querySelector('.kv-panel')).visibility !== 'hidden'",
                            "the panel")

    async def key(self, key, code=None, times=1):
        names = {"ArrowUp": 38, "ArrowDown": 40, "ArrowLeft": 37, "ArrowRight": 39, "PageUp": 33,
                 "PageDown": 34, "Home": 36, "End": 35, "Tab": 9, "Enter": 13, " ": 32}
        for _ in range(times):
            for kind in ("rawKeyDown", "keyUp"):
                params = dict(type=kind, key=key, code=code or key, windowsVirtualKeyCode=names.get(key, 0))
                await self.send("Input.dispatchKeyEvent", **params)
            if key in (" ", "Enter"):
                await self.send("Input.dispatchKeyEvent", type="char", text=" " if key == " " else "\r")

    async def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            await self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    async def move(self, x, y):
        await self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)

    async def screenshot(self):
        """The page's pixels as rows of (r, g, b) tuples."""
        data = await self.send("Page.captureScreenshot", format="png")
        return decode_png(base64.b64decode(data["data"]))


def decode_png(data):
    """Rows of (r, g, b) from a PNG of 8-bit RGB or RGBA (what Chromium and Qt write)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, chunks, width = 8, [], 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            depth, colour = body[8], body[9]
            assert depth == 8 and colour in (2, 6), "8-bit RGB or RGBA"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            a = row[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(row[x * channels:x * channels + 3]) for x in range(width)])
        previous = row
    return rows
