#!/usr/bin/env python3
"""The offline page takes a new build, in one browser engine: a site whose
files were last modified days ago, as a plain static server gives it (a
Last-Modified and no other caching header, so the browser deems its files
fresh for hours), is visited; then a new build, with the same dates or
dated now, replaces it. The page open while the new version arrives offers to reload; the new
version is shown after at most two reloads, the second one by the offer's
button; the offer never shows without a new version. A build whose worker
comes before its page leaves the old version whole. An engine that runs no
service worker is skipped (exit code 77).
usage: worker_update_test.py chromium|firefox|webkit make_site.py page.html LICENSE icon.png icon-180.png
       icon-192.png icon-512.png sw.js"""
import asyncio
import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback

from drivers import ENGINES, Failure, deadline_loop

ENGINE = sys.argv[1]
MAKE_SITE, PAGE = sys.argv[2:4]
SITE_INPUTS = sys.argv[4:]  # the fonts' licence, the icons, the worker's template
TITLE = "Kinovra — Skládání pohybů"
# The offer in the language the address names; the tests' browsers prefer another.
OFFER = {"cs": ("K dispozici je nová verze.", "Načíst znovu"), "de": ("Eine neue Version ist verfügbar.", "Neu laden")}
DAYS_BACK = 5 * 24 * 3600  # s
SKIPPED = 77


def build(folder, marker):
    """The site made from the page with marker in its title (what the tab shows)."""
    page = os.path.join(folder, "page")
    os.makedirs(page)
    stem = os.path.splitext(PAGE)[0]
    with open(PAGE, encoding="utf-8") as f:
        html = f.read()
    if f"<title>{TITLE}</title>" not in html:
        raise Failure(f"no title {TITLE!r} in {PAGE}")
    with open(os.path.join(page, "kinovra.html"), "w", encoding="utf-8") as f:
        f.write(html.replace(f"<title>{TITLE}</title>", f"<title>{TITLE} {marker}</title>"))
    for ext in (".js", ".wasm"):
        shutil.copyfile(stem + ext, os.path.join(page, "kinovra" + ext))
    site = os.path.join(folder, "site")
    subprocess.run([sys.executable, MAKE_SITE, site, os.path.join(page, "kinovra.html"), *SITE_INPUTS], check=True)
    return site


def publish(site, served, dated):
    """The site's files copied into the served folder, all dated as given."""
    for name in os.listdir(site):
        shutil.copyfile(os.path.join(site, name), os.path.join(served, name))
        os.utime(os.path.join(served, name), (dated, dated))


class Server:
    """A plain static server of one folder; what it was asked, in order."""

    def __init__(self, folder):
        self.asked = []
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, form, *args):
                server.asked.append(f"{self.command} {self.path} {args[1] if len(args) > 1 else ''}".strip())
        self.http = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                    functools.partial(Handler, directory=folder))
        threading.Thread(target=self.http.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.http.server_address[1]}/"

    def close(self):
        self.http.shutdown()
        self.http.server_close()

async def ask(b, expression):
    """The value of a script expression, a promise's awaited: WebKit's driver
    reads no promise back, so there the page keeps the answer to be read."""
    if b.name != "webkit":
        return await b.evaluate(expression)
    await b.evaluate(f"(window.kvAnswer = null, Promise.resolve({expression})"
                     ".then(v => window.kvAnswer = {v}, e => window.kvAnswer = {e: String(e)}), true)")
    answer = await b.wait_for("window.kvAnswer", "the page's answer")
    if "e" in answer:
        raise Failure(f"{expression}: {answer['e']}")
    return answer["v"]


async def until(b, expression, what):
    return await deadline_loop(what, lambda: ask(b, expression))


NOTE_SHOWN = ("(() => { const n = document.getElementById('kinovra-update');"
              " return !!n && !n.hidden && getComputedStyle(n).display !== 'none'; })()")
NOTE_SEEN = ("(() => { const n = document.getElementById('kinovra-update'),"
             " button = n.querySelector('button'), r = button.getBoundingClientRect();"
             " return [n.querySelector('p').textContent, button.textContent,"
             " document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === button, r.height,"
             " [...document.querySelectorAll('.kv-announcer')].some(a => a.textContent.trim() === "
             "n.querySelector('p').textContent)]; })()")
PANEL_BACK = ("(() => { const p = document.querySelector('.kv-panel');"
              " return !window.kvLeft && !!p && getComputedStyle(p).visibility !== 'hidden'; })()")


async def shown(b):
    """The tab's title, and whether the offer to reload shows."""
    return await b.evaluate(f"[document.title, {NOTE_SHOWN}]")


def check_note(note, language):
    """The offer as its user meets it: its texts, on top, a finger's size, told to screen readers."""
    assert note[:3] == [*OFFER[language], True], f"the offer to reload: {note}"
    assert note[3] >= 34, f"its button {note[3]} px high, under a finger's 9 mm"
    assert note[4], "the offer not told to screen readers"


async def reload(b):
    """Reloads the page and waits until the panel shows again."""
    await b.evaluate("(window.kvLeft = true, setTimeout(() => location.reload(), 0), true)")
    await b.wait_for(PANEL_BACK, "the panel after the reload")


async def press_the_offer(b):
    """The offer's button by Enter; in Firefox headless, whose window never
    has the focus and whose keys then press no button, by a finger."""
    await b.evaluate("(window.kvLeft = true, document.querySelector('#kinovra-update button').focus(), true)")
    if b.name == "firefox":
        x, y = await b.evaluate("(() => { const r = document.querySelector('#kinovra-update button')"
                                ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        await b.pointer([("move", x, y), ("down",), ("up",)], "touch")
    else:
        await b.key("Enter")
    await b.wait_for(PANEL_BACK, "the panel after the offer's button")


async def worker_settled(b, cache, server, since=0):
    """Only the new build's worker and its cache are left: an update done."""
    try:
        await until(b, "navigator.serviceWorker.getRegistration().then(r => !!r && !!r.active && !r.installing"
                    " && !r.waiting && r.active.state === 'activated')"
                    f".then(done => done && caches.keys().then(k => k.length === 1 && k[0] === {cache!r}))",
                    f"the worker of {cache} alone, with its cache only")
    except Failure as e:
        state = await ask(b, "navigator.serviceWorker.getRegistration().then(r => caches.keys().then(k => [k,"
                          " r && [r.installing, r.waiting, r.active].map(w => w && w.state),"
                          " navigator.serviceWorker.controller && navigator.serviceWorker.controller.state]))")
        raise Failure(f"{e}; the server was asked {server.asked[since:]}; caches, workers, controller: {state}")


def cache_of(site):
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        return re.search(r"'(kinovra-[^']+)'", f.read()).group(1)



# The new builds' dates: those of the first (a copy that keeps them, a build
# that sets them), and the time of the copy; the page's language.
CASES = [("the same dates", lambda: time.time() - DAYS_BACK, "cs"), ("dated now", time.time, "de")]


async def new_build_taken(b, builds, work, case, dated, language):
    served = os.path.join(work, "served " + case)
    os.makedirs(served)
    publish(builds[0], served, time.time() - DAYS_BACK)
    server = Server(served)
    try:
        await b.open(server.url + "?lang=" + language)
        if not await b.evaluate("'serviceWorker' in navigator && isSecureContext"):
            return False
        await until(b, "navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
                    "the service worker to keep the page")
        await worker_settled(b, cache_of(builds[0]), server)
        assert await shown(b) == [f"{TITLE} (1)", False], f"first visit: {await shown(b)}"

        # Two plain reloads: the first page is the old one, served by the old
        # worker, and the new version arrives while it is open.
        publish(builds[1], served, dated())
        asked = len(server.asked)
        await reload(b)
        await worker_settled(b, cache_of(builds[1]), server, asked)
        offered = await b.evaluate(NOTE_SHOWN) and await b.evaluate(NOTE_SEEN)
        await reload(b)
        assert await shown(b) == [f"{TITLE} (2)", False], \
            f"after two reloads: {await shown(b)}; the server was asked {server.asked[asked:]}"
        assert offered, "no offer to reload in the page open while the new version arrived"
        check_note(offered, language)

        # Another build, taken by the offer's button.
        publish(builds[2], served, dated())
        asked = len(server.asked)
        await reload(b)
        await b.wait_for(NOTE_SHOWN, "the offer to reload")
        check_note(await b.evaluate(NOTE_SEEN), language)
        await worker_settled(b, cache_of(builds[2]), server, asked)
        await press_the_offer(b)
        assert await shown(b) == [f"{TITLE} (3)", False], f"after the offer's button: {await shown(b)}"
        return True
    finally:
        server.close()


async def half_published(b, builds, work):
    """A build whose worker is published before its page (a copy under way):
    the old version stays, whole and without an offer; the whole new build,
    once there, comes after two reloads."""
    served = os.path.join(work, "served by halves")
    os.makedirs(served)
    publish(builds[0], served, time.time() - DAYS_BACK)
    server = Server(served)
    try:
        await b.open(server.url + "?lang=cs")
        await until(b, "navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
                    "the service worker to keep the page")
        await worker_settled(b, cache_of(builds[0]), server)
        shutil.copyfile(os.path.join(builds[1], "sw.js"), os.path.join(served, "sw.js"))
        asked = len(server.asked)
        await reload(b)

        async def page_fetched():
            return "GET /index.html 200" in server.asked[asked:]
        await deadline_loop("the new worker to fetch the page", page_fetched)
        await worker_settled(b, cache_of(builds[0]), server, asked)
        assert await shown(b) == [f"{TITLE} (1)", False], f"a build half published: {await shown(b)}"
        publish(builds[1], served, time.time() - DAYS_BACK)
        asked = len(server.asked)
        await reload(b)
        await worker_settled(b, cache_of(builds[1]), server, asked)
        await reload(b)
        assert await shown(b) == [f"{TITLE} (2)", False], f"the build once whole, two reloads on: {await shown(b)}"
    finally:
        server.close()


def report(b, what, e):
    print(f"FAIL {ENGINE} {what}: {e}", flush=True)
    traceback.print_exc()
    if b.output_tail():
        print(f"{ENGINE}'s own output, its end:\n{b.output_tail()}", flush=True)


async def main():
    engine = ENGINES[ENGINE]
    work = tempfile.mkdtemp(prefix="kinovra-update-")
    failed = 0
    try:
        builds = [build(os.path.join(work, str(n)), f"({n})") for n in (1, 2, 3)]
        async with engine() as b:
            for case, dated, language in CASES:
                try:
                    if not await new_build_taken(b, builds, work, case, dated, language):
                        print(f"SKIP {ENGINE}: no service workers in this engine here", flush=True)
                        return SKIPPED
                    print(f"PASS {ENGINE} new build, {case}, lang={language}", flush=True)
                except (AssertionError, Failure) as e:
                    failed += 1
                    report(b, f"new build, {case}", e)
            try:
                await half_published(b, builds, work)
                print(f"PASS {ENGINE} a build half published", flush=True)
            except (AssertionError, Failure) as e:
                failed += 1
                report(b, "a build half published", e)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
