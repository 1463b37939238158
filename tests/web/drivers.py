"""The three browser engines classrooms run, each driven the way it can be
from Debian's packages: Chromium over the DevTools protocol, Firefox ESR over
WebDriver BiDi (its own remote agent), WebKitGTK's MiniBrowser through
WebKitWebDriver (W3C WebDriver) on a private X server. All three answer the
same calls, so one scenario runs on each. Every wait has a wall-clock deadline
(KINOVRA_PATIENCE seconds, 90 by default); each driver starts what it needs
and stops it."""
import asyncio
import base64
import json
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

import websockets

PATIENCE = float(os.environ.get("KINOVRA_PATIENCE", "90"))


class Failure(Exception):
    pass


def pixels(png, x=0, y=0, w=None, h=None):
    """Rows of (r, g, b) of a PNG, or of a box of it, decoded by ImageMagick."""
    crop = [] if w is None else ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    out = subprocess.run(["convert", "png:-", *crop, "-depth", "8", "-format", "%w %h\n", "-write", "info:-",
                          "rgb:-"], input=png, capture_output=True, check=True).stdout
    header, raw = out.split(b"\n", 1)
    width, height = (int(v) for v in header.split())
    return [[tuple(raw[(j * width + i) * 3:(j * width + i) * 3 + 3]) for i in range(width)] for j in range(height)]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class PageLeaving(Failure):
    """The page was being replaced while asked (a reload it started itself)."""


async def deadline_loop(what, attempt, interval=0.05, patience=PATIENCE):
    """Calls attempt until it returns something true, up to the deadline; a
    page being replaced meanwhile is not there yet."""
    deadline = time.monotonic() + patience
    while True:
        try:
            value = await attempt()
        except PageLeaving:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"waited {patience} s for {what}")
        await asyncio.sleep(interval)


# The page's own record of errors: for engines whose driver shows no console.
PAGE_ERRORS = "(window.kvErrors || [])"

# WebDriver's codes of the keys the scenario presses.
WEBDRIVER_KEYS = {"ArrowUp": "\ue013", "ArrowDown": "\ue015", "ArrowLeft": "\ue012", "ArrowRight": "\ue014",
                  "PageUp": "\ue00e", "PageDown": "\ue00f", "Home": "\ue011", "End": "\ue010", "Tab": "\ue004",
                  "Enter": "\ue007", "Escape": "\ue00c", "F1": "\ue031", " ": " "}
CONTROL = "\ue009"


class Driver:
    """What every engine offers the scenario; CSS pixels throughout."""
    name = "?"

    def __init__(self, width=800, height=600):
        self.width, self.height = width, height
        self.console = []  # errors the driver saw in the console

    async def evaluate(self, expression):
        raise NotImplementedError

    def output_tail(self):
        """The end of what the browser and its driver printed, for a failure's report."""
        return ""

    async def wait_for(self, expression, what):
        return await deadline_loop(what, lambda: self.evaluate(expression))

    async def errors(self):
        return self.console + [e for e in await self.evaluate(PAGE_ERRORS) if e not in self.console]

    async def open(self, url):
        """Loads the page and waits until the panel is shown or the page says it failed."""
        self.console.clear()
        await self.evaluate("window.kvLeft = true")  # the page before, told apart from the new one
        await self.navigate(url)
        await self.wait_for("(() => { const p = document.querySelector('.kv-panel'),"
                            " e = document.getElementById('kinovra-error'); return !window.kvLeft &&"
                            " ((!!p && getComputedStyle(p).visibility !== 'hidden') || (!!e && !e.hidden)); })()",
                            "the panel")

    async def region(self, x, y, w, h):
        """The screen's device pixels over a box of CSS pixels, as rows of (r, g, b)."""
        raise NotImplementedError

    async def actions(self, sources):
        raise NotImplementedError

    # Input, as W3C WebDriver actions (the DevTools driver translates them).
    async def key(self, key, times=1, ctrl=False):
        value = WEBDRIVER_KEYS.get(key, key)
        pressed = [a for _ in range(times) for a in ({"type": "keyDown", "value": value},
                                                     {"type": "keyUp", "value": value})]
        if ctrl:
            pressed = [{"type": "keyDown", "value": CONTROL}] + pressed + [{"type": "keyUp", "value": CONTROL}]
        await self.actions([{"type": "key", "id": "keyboard", "actions": pressed}])

    async def pointer(self, steps, kind="mouse"):
        """steps: ("move", x, y) / ("down",) / ("up",) / ("pause", ms)."""
        actions = []
        for step in steps:
            if step[0] == "move":
                actions.append({"type": "pointerMove", "x": round(step[1]), "y": round(step[2]), "duration": 0})
            elif step[0] == "pause":
                actions.append({"type": "pause", "duration": step[1]})
            else:
                actions.append({"type": "pointer" + step[0].capitalize(), "button": 0})
        await self.actions([{"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                             "actions": actions}])

    async def click(self, x, y):
        await self.pointer([("move", x, y), ("down",), ("up",)])

    async def drag(self, x0, y0, x1, y1, steps=8, kind="mouse"):
        path = [("move", x0, y0), ("down",)]
        path += [("move", x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps) for i in range(1, steps + 1)]
        await self.pointer(path + [("up",)], kind)


def stop(process):
    if process:
        process.terminate()
        try:
            process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            process.kill()


class SocketDriver(Driver):
    """A browser started with a private profile and driven over a websocket
    with numbered commands (the DevTools protocol, WebDriver BiDi)."""

    def __init__(self, width, height):
        super().__init__(width, height)
        self.profile = tempfile.mkdtemp(prefix=f"kinovra-{self.name}-")
        self.process = self.socket = self.reader = None
        self.next_id = 0
        self.pending = {}

    async def launch(self, command, listening, env=None):
        """Starts the browser; returns the address its output names (the regular expression listening)."""
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                        env=env)
        lines = []
        loop = asyncio.get_running_loop()

        async def address():
            line = await loop.run_in_executor(None, self.process.stderr.readline)
            if not line and self.process.poll() is not None:
                raise Failure(f"{self.name} ended with {self.process.returncode}:\n" + "".join(lines[-20:]))
            lines.append(line)
            found = re.search(listening, line)
            return found and found.group(1)
        found = await deadline_loop(f"{self.name}'s remote port", address, 0)
        # The rest of the browser's chatter is read and dropped.
        loop.run_in_executor(None, lambda: [None for _ in self.process.stderr])
        return found

    async def connect(self, address):
        self.socket = await websockets.connect(address, max_size=None)
        self.reader = asyncio.create_task(self.read())

    async def __aexit__(self, *exc):
        if self.reader:
            self.reader.cancel()
        if self.socket:
            await self.socket.close()
        stop(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)

    async def read(self):
        async for text in self.socket:
            message = json.loads(text)
            future = self.pending.pop(message.get("id"), None)
            if future is None:
                self.event(message)
            elif not future.done():
                future.set_result(message)

    async def send(self, method, **params):
        self.next_id += 1
        future = asyncio.get_running_loop().create_future()
        self.pending[self.next_id] = future
        await self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        try:
            reply = await asyncio.wait_for(future, PATIENCE)
        except asyncio.TimeoutError:
            raise Failure(f"no answer to {method} within {PATIENCE} s")
        error = self.error_in(reply)
        if error:
            raise Failure(f"{method}: {error}")
        return reply["result"]


class Chromium(SocketDriver):
    name = "chromium"

    def __init__(self, width=800, height=600):
        super().__init__(width, height)
        self.events = []
        self.scale = 1
        self.at, self.pressed = (0, 0), False  # the pointer between calls
        self.modifiers = 0  # CDP's: 2 while Control is down

    async def __aenter__(self):
        address = await self.launch(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--no-default-browser-check", "--disable-background-networking", "--hide-scrollbars",
             "--mute-audio", "--enable-precise-memory-info", f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
             "--window-size=1000,800", "about:blank"], r"DevTools listening on (ws://[^/]+)/")
        http = address.replace("ws://", "http://")
        targets = json.load(urllib.request.urlopen(http + "/json/list", timeout=PATIENCE))
        await self.connect(next(t for t in targets if t["type"] == "page")["webSocketDebuggerUrl"])
        for domain in ("Page", "Runtime", "Log"):
            await self.send(domain + ".enable")
        # A headless page has no window to be focused in; the page behaves as
        # the one a pupil is using.
        await self.send("Emulation.setFocusEmulationEnabled", enabled=True)
        await self.set_viewport(self.width, self.height)
        return self

    @staticmethod
    def error_in(reply):
        return reply.get("error")

    def event(self, message):
        method, params = message.get("method"), message.get("params", {})
        self.events.append((method, params))
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.console.append(details.get("exception", {}).get("description") or details.get("text"))
        elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "assert"):
            self.console.append(" ".join(str(a.get("value", a.get("description"))) for a in params["args"]))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            self.console.append(params["entry"]["text"])

    async def set_viewport(self, width, height, scale=1, mobile=False):
        self.width, self.height, self.scale = width, height, scale
        await self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                        deviceScaleFactor=scale, mobile=mobile)

    async def navigate(self, url):
        await self.send("Page.navigate", url=url)

    async def evaluate(self, expression):
        result = await self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    async def wait_event(self, method, since, patience=PATIENCE):
        async def seen():
            return next(([params] for m, params in self.events[since:] if m == method), None)
        return await deadline_loop(method, seen, 0.02, patience)

    async def region(self, x, y, w, h):
        data = await self.send("Page.captureScreenshot", format="png",
                               clip=dict(x=x, y=y, width=w, height=h, scale=1))
        return pixels(base64.b64decode(data["data"]))

    async def actions(self, sources):
        keys = {"\ue013": ("ArrowUp", 38), "\ue015": ("ArrowDown", 40), "\ue012": ("ArrowLeft", 37),
                "\ue014": ("ArrowRight", 39), "\ue00e": ("PageUp", 33), "\ue00f": ("PageDown", 34),
                "\ue011": ("Home", 36), "\ue010": ("End", 35), "\ue004": ("Tab", 9), "\ue007": ("Enter", 13),
                "\ue00c": ("Escape", 27), "\ue031": ("F1", 112), " ": (" ", 32), CONTROL: ("Control", 17)}
        for source in sources:
            touch = source.get("parameters", {}).get("pointerType") == "touch"
            for a in source["actions"]:
                at, pressed = self.at, self.pressed
                if a["type"] in ("keyDown", "keyUp"):
                    key, code = keys.get(a["value"], (a["value"], 0))
                    if key == "Control":
                        self.modifiers = 2 if a["type"] == "keyDown" else 0
                    await self.send("Input.dispatchKeyEvent", type="rawKeyDown" if a["type"] == "keyDown" else "keyUp",
                                    key=key, code=key, windowsVirtualKeyCode=code, modifiers=self.modifiers)
                    if a["type"] == "keyDown" and key in (" ", "Enter"):
                        await self.send("Input.dispatchKeyEvent", type="char", text=" " if key == " " else "\r")
                elif a["type"] == "pause":
                    await asyncio.sleep(a["duration"] / 1000)
                elif touch:
                    if a["type"] == "pointerMove":
                        at = self.at = (a["x"], a["y"])
                    kind = {"pointerDown": "touchStart", "pointerUp": "touchEnd", "pointerMove": "touchMove"}[a["type"]]
                    if kind == "touchMove" and not pressed:
                        continue
                    pressed = kind != "touchEnd" and (pressed or kind == "touchStart")
                    points = [] if kind == "touchEnd" else [dict(x=at[0], y=at[1])]
                    await self.send("Input.dispatchTouchEvent", type=kind, touchPoints=points)
                    self.at, self.pressed = at, pressed
                else:
                    if a["type"] == "pointerMove":
                        at = (a["x"], a["y"])
                        await self.send("Input.dispatchMouseEvent", type="mouseMoved", x=at[0], y=at[1],
                                        button="left" if pressed else "none", buttons=1 if pressed else 0)
                    else:
                        pressed = a["type"] == "pointerDown"
                        await self.send("Input.dispatchMouseEvent",
                                        type="mousePressed" if pressed else "mouseReleased",
                                        x=at[0], y=at[1], button="left", buttons=1 if pressed else 0, clickCount=1)
                    self.at, self.pressed = at, pressed


class Firefox(SocketDriver):
    name = "firefox"

    def __init__(self, width=800, height=600):
        super().__init__(width, height)
        self.context = None

    async def __aenter__(self):
        # A quiet profile: no first-run pages, no updates, no network of its own.
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for pref in ('"browser.shell.checkDefaultBrowser", false', '"app.update.enabled", false',
                         '"datareporting.policy.dataSubmissionEnabled", false',
                         '"browser.startup.homepage_override.mstone", "ignore"',
                         '"media.autoplay.default", 0', '"full-screen-api.allow-trusted-requests-only", false',
                         '"network.captive-portal-service.enabled", false',
                         '"network.connectivity-service.enabled", false'):
                f.write(f"user_pref({pref});\n")
        address = await self.launch(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile, "--remote-debugging-port=0",
             "about:blank"], r"WebDriver BiDi listening on (ws://\S+)", dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"))
        await self.connect(address + "/session")
        await self.send("session.new", capabilities={})
        await self.send("session.subscribe", events=["log.entryAdded"])
        tree = await self.send("browsingContext.getTree")
        self.context = tree["contexts"][0]["context"]
        await self.set_viewport(self.width, self.height)
        return self

    async def __aexit__(self, *exc):
        if self.socket:
            try:
                await asyncio.wait_for(self.send("session.end"), 5)
            except (Failure, asyncio.TimeoutError, websockets.ConnectionClosed):
                pass
        await super().__aexit__(*exc)

    @staticmethod
    def error_in(reply):
        return reply.get("type") == "error" and f"{reply.get('error')}: {reply.get('message')}"

    def event(self, message):
        if message.get("method") == "log.entryAdded" and message["params"].get("level") == "error":
            self.console.append(message["params"].get("text"))

    async def set_viewport(self, width, height, scale=1):
        self.width, self.height = width, height
        await self.send("browsingContext.setViewport", context=self.context,
                        viewport={"width": width, "height": height}, devicePixelRatio=scale)

    async def navigate(self, url):
        await self.send("browsingContext.navigate", context=self.context, url=url, wait="complete")

    async def evaluate(self, expression):
        result = await self.send("script.evaluate", target={"context": self.context}, awaitPromise=True,
                                 expression=f"(async () => JSON.stringify(await ({expression})))()")
        if result.get("type") == "exception":
            raise Failure(f"{expression}: {result['exceptionDetails'].get('text')}")
        value = result["result"].get("value")
        return None if value is None else json.loads(value)

    async def region(self, x, y, w, h):
        data = await self.send("browsingContext.captureScreenshot", context=self.context,
                               clip={"type": "box", "x": x, "y": y, "width": w, "height": h})
        return pixels(base64.b64decode(data["data"]))

    async def actions(self, sources):
        await self.send("input.performActions", context=self.context, actions=sources)


class WebKit(Driver):
    """WebKitGTK's MiniBrowser, started by WebKitWebDriver in automation mode on
    a private X server. Its driver gives no console: the page's own record
    of errors is what there is."""
    name = "webkit"
    MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def __init__(self, width=800, height=600):
        super().__init__(width, height)
        self.xvfb = self.driver = self.session = None
        self.port = free_port()
        self.output = tempfile.TemporaryFile()  # the driver's and MiniBrowser's

    async def __aenter__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
                                      "-screen", "0", "2200x1400x24"], pass_fds=(write,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        display = b""
        loop = asyncio.get_running_loop()

        async def number():
            nonlocal display
            chunk = await loop.run_in_executor(None, os.read, read, 16)
            if not chunk:
                raise Failure("Xvfb ended before it said its display")
            display += chunk
            return display.endswith(b"\n")
        await deadline_loop("Xvfb", number, 0)
        os.close(read)
        env = dict(os.environ, DISPLAY=":" + display.decode().strip())
        env.pop("WAYLAND_DISPLAY", None)
        self.driver = subprocess.Popen(["WebKitWebDriver", f"--port={self.port}"], env=env,
                                       stdout=self.output, stderr=subprocess.STDOUT)

        async def answering():
            try:
                await self.call("GET", "/status")
                return True
            except (OSError, Failure):
                return False
        await deadline_loop("WebKitWebDriver", answering, 0.1)
        reply = await self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": self.MINIBROWSER, "args": ["--automation"]}}}})
        self.session = reply["sessionId"]
        await self.set_viewport(self.width, self.height)
        return self

    async def __aexit__(self, *exc):
        if self.session:
            try:
                await self.call("DELETE", f"/session/{self.session}")
            except (OSError, Failure):
                pass
        stop(self.driver)
        stop(self.xvfb)
        self.output.close()

    def output_tail(self):
        self.output.seek(0, os.SEEK_END)
        self.output.seek(max(0, self.output.tell() - 3000))
        return self.output.read().decode(errors="replace")

    async def call(self, method, path, body=None):
        def request():
            data = None if body is None else json.dumps(body).encode()
            req = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", data=data, method=method,
                                         headers={"Content-Type": "application/json"})
            try:
                with urllib.request.urlopen(req, timeout=PATIENCE) as reply:
                    return json.load(reply)["value"]
            except urllib.error.HTTPError as e:
                text = e.read().decode(errors='replace')[:500]
                leaving = "no such frame" in text and "unload" in text
                raise (PageLeaving if leaving else Failure)(f"{method} {path}: {text}")
        return await asyncio.get_running_loop().run_in_executor(None, request)

    async def set_viewport(self, width, height, scale=1):
        """The window sized so that its page is width × height CSS pixels."""
        if scale != 1:
            raise Failure("WebKitWebDriver cannot set a device scale factor")
        self.width, self.height = width, height
        await self.call("POST", f"/session/{self.session}/window/rect", {"width": width, "height": height})
        inner = await self.evaluate("[innerWidth, innerHeight]")
        # The page may still have its old size (or one the window cannot go
        # below): never ask for less than the size itself.
        await self.call("POST", f"/session/{self.session}/window/rect",
                        {"width": max(width, 2 * width - inner[0]), "height": max(height, 2 * height - inner[1])})

    async def navigate(self, url):
        await self.call("POST", f"/session/{self.session}/url", {"url": url})

    async def evaluate(self, expression):
        # Synchronous: the driver now and then fails to read back a promise's
        # result ("Could not parse script result"), and the scenario needs none.
        value = await self.call("POST", f"/session/{self.session}/execute/sync", {
            "script": f"return JSON.stringify({expression});", "args": []})
        return None if value is None else json.loads(value)

    async def region(self, x, y, w, h):
        shot = base64.b64decode(await self.call("GET", f"/session/{self.session}/screenshot"))
        scale = await self.evaluate("devicePixelRatio")
        return pixels(shot, round(x * scale), round(y * scale), round(w * scale), round(h * scale))

    async def actions(self, sources):
        await self.call("POST", f"/session/{self.session}/actions", {"actions": sources})


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}


# The body's marker: the panel's picture of its size, 20 × 20 designed pixels.
MARKER = "[...document.querySelectorAll('.kv-image')].find(e => e.kvBox && e.kvBox.w === 20 && e.kvBox.h === 20)"


def by_text(text):
    """A label or button of the panel by its text, as a script expression."""
    return ("[...document.querySelectorAll('.kv-label, .kv-button')]"
            f".find(e => e.textContent === {text!r})")


def by_label(name):
    """A control of the panel by its accessible name, as a script expression."""
    return f"document.querySelector('[aria-label=\"{name}\"]')"


async def focus_and_press(b, control, key, times):
    await b.evaluate(f"({by_label(control)}.focus(), true)")
    await b.key(key, times)


async def set_flight(b, arrows=True):
    """A pupil's flight, set by keys on the focused sliders: x from -5 m at
    1.5 m/s; y up at 4 m/s, falling back at 1.2 m/s²; both arrow kinds on."""
    for name, key, times in (("Počáteční rychlost ve směru y", "ArrowUp", 40),
                             ("Zrychlení ve směru y", "ArrowDown", 12),
                             ("Počáteční poloha x", "ArrowLeft", 50),
                             ("Počáteční rychlost ve směru x", "ArrowRight", 15)):
        await focus_and_press(b, name, key, times)
    if arrows:
        await b.evaluate("(document.querySelectorAll('.kv-check input').forEach(c => c.click()), true)")
