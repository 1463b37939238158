#!/usr/bin/env python3
"""The page in headless Chromium, as a pupil uses it: what it shows at start
against the desktop build's reference, the keyboard, a run, the buttons, the
commentary, the cross; opened from the file system and from a web server.
usage: page_test.py build-web/site/index.html tests/reference"""
import asyncio
import base64
import functools
import http.server
import math
import os
import sys
import threading
import traceback

from browser import Browser, Failure, decode_png

PAGE = os.path.abspath(sys.argv[1])
REFERENCE = os.path.abspath(sys.argv[2])
PLOT = (104, 40, 690, 500)  # the plot's rectangle on the panel


async def panel_origin(b):
    return await b.evaluate("(() => { const r = document.querySelector('.kv-panel').getBoundingClientRect();"
                            " return [r.left, r.top]; })()")


async def element(b, selector_js):
    """Left, top, width, height of an element on the panel, by a JS expression."""
    return await b.evaluate(f"(() => {{ const e = {selector_js}; const p = document.querySelector('.kv-panel')"
                            ".getBoundingClientRect(); const r = e.getBoundingClientRect();"
                            " return [r.left - p.left, r.top - p.top, r.width, r.height]; })()")


def by_label(name):
    return f"document.querySelector('[aria-label=\"{name}\"]')"


def by_text(text):
    return ("[...document.querySelectorAll('.kv-label, .kv-button')]"
            f".find(e => e.textContent === {text!r})")


MARKER = "document.querySelectorAll('.kv-image')[2]"


async def texts(b):
    return await b.evaluate("[...document.querySelectorAll('.kv-label')].map(e => e.textContent)")


async def shown_boxes(b):
    """Left, top, right, bottom on the panel of every text and page control shown."""
    return await b.evaluate("(() => { const p = document.querySelector('.kv-panel').getBoundingClientRect();"
                            " return [...document.querySelectorAll('.kv-label, .kv-slider, .kv-button, .kv-check')]"
                            ".filter(e => getComputedStyle(e).visibility !== 'hidden')"
                            ".map(e => { const r = e.getBoundingClientRect();"
                            " return [r.left - p.left, r.top - p.top, r.right - p.left, r.bottom - p.top]; }); })()")


async def compare_plot(b, reference_name):
    """The plot's pixels against the desktop's, every one: the same rasteriser
    draws both. Texts (the fonts' own) and the page's controls over the plot's
    edge are left out."""
    with open(os.path.join(REFERENCE, reference_name + ".png"), "rb") as f:
        want = decode_png(f.read())
    left, top = await panel_origin(b)
    x0, y0, w, h = PLOT
    data = await b.send("Page.captureScreenshot", format="png",
                        clip=dict(x=left + x0, y=top + y0, width=w, height=h, scale=1))
    got = decode_png(base64.b64decode(data["data"]))
    boxes = await shown_boxes(b)

    def in_text(x, y):
        return any(l - 2 <= x < r + 2 and t - 2 <= y < bo + 2 for l, t, r, bo in boxes)

    differing = [(x0 + x, y0 + y, got[y][x], want[y0 + y][x0 + x]) for y in range(h) for x in range(w)
                 if got[y][x] != want[y0 + y][x0 + x] and not in_text(x0 + x, y0 + y)]
    if differing:
        raise Failure(f"{reference_name}: {len(differing)} plot pixels differ, first {differing[:5]} (page, desktop)")


async def start_up(b):
    await compare_plot(b, "01_start_up")
    marker = await element(b, MARKER)
    assert marker == [439, 280, 20, 20], f"marker at {marker}"
    shown = await texts(b)
    for text in ("Poloha y", "0.00 m", "Rychlost animace", "Okamžitá poloha", "x [m]", "y [m]"):
        assert text in shown, f"{text!r} not among {shown}"
    assert await b.evaluate(f"{by_text('Pauza')}.disabled"), "Pauza enabled at start"


async def tab_order(b):
    designed = ["Počáteční poloha y", "Start", "Počáteční rychlost ve směru y", "Zrychlení ve směru y",
                "Počáteční poloha x", "Počáteční rychlost ve směru x", "Zrychlení ve směru x", "Znovu",
                "Rychlost animace", "Vektor rychlosti", "Složky vektoru rychlosti"]
    name = ("(() => { const e = document.activeElement; return e.getAttribute('aria-label') ||"
            " (e.closest('label') || e).textContent; })()")
    focused = [await b.evaluate(name)]
    for _ in range(len(designed) - 1):
        await b.key("Tab")
        focused.append(await b.evaluate(name))
    # Pauza is disabled at start and skipped, as on the desktop.
    assert focused == designed, f"tab order {focused}"


async def keys_move_the_marker(b):
    rows = [("Počáteční poloha y", "ArrowUp", 50, "5.00 m", [439, 167]),
            ("Počáteční poloha y", "ArrowDown", 3, "-0.30 m", [439, 286]),
            ("Počáteční poloha x", "ArrowLeft", 37, "-3.70 m", [355, 280]),
            ("Počáteční poloha x", "ArrowLeft", 4, "-0.40 m", [429, 280]),
            ("Počáteční poloha x", "ArrowRight", 60, "5.00 m", [551, 280])]
    for slider, key, times, readout, marker in rows:
        await b.open("file://" + PAGE)
        await b.evaluate(f"{by_label(slider)}.focus()")
        await b.key(key, times=times)
        shown = await texts(b)
        place = (await element(b, MARKER))[:2]
        assert readout in shown and place == marker, \
            f"{slider} {key}×{times}: readout {readout} in {shown}? marker {place}, want {marker}"
        # A screen reader hears the slider's value as the readout shows it.
        heard = await b.evaluate(f"{by_label(slider)}.getAttribute('aria-valuetext')")
        assert heard == readout, f"{slider} is read out as {heard!r}"
    await b.open("file://" + PAGE)
    await b.evaluate(f"{by_label('Počáteční rychlost ve směru y')}.focus()")
    for key, value in (("PageDown", "2"), ("ArrowUp", "1"), ("End", "50"), ("Home", "-50"), ("PageUp", "-50")):
        await b.key(key)
        got = await b.evaluate(f"{by_label('Počáteční rychlost ve směru y')}.value")
        assert got == value, f"{key}: value {got}, want {value}"


async def click_on(b, expression):
    left, top = await panel_origin(b)
    x, y, w, h = await element(b, expression)
    await b.click(left + x + w / 2, top + y + h / 2)


async def run_against_the_desktop(b):
    """The desktop's fixed scenario, its ticks counted on the page's virtual
    clock: the plot as the desktop shows it after 1, 50 and 200 ticks."""
    await b.evaluate(f"{by_label('Počáteční poloha x')}.focus()")
    await b.key("ArrowLeft", times=30)
    await b.evaluate(f"{by_label('Počáteční rychlost ve směru x')}.focus()")
    await b.key("ArrowRight", times=40)
    await b.evaluate(f"{by_label('Počáteční rychlost ve směru y')}.focus()")
    await b.key("ArrowUp", times=40)
    await b.evaluate(f"{by_label('Zrychlení ve směru y')}.focus()")
    await b.key("ArrowDown", times=20)
    await click_on(b, "document.querySelectorAll('.kv-check input')[0]")
    await click_on(b, "document.querySelectorAll('.kv-check input')[1]")
    await compare_plot(b, "02_set")

    # Each stretch runs on a paused virtual clock given just enough time for
    # its ticks; then Pauza stops the run and the clock runs free so that the
    # page paints what the ticks drew.
    ticked = 0
    for ticks, name in ((1, "03_first_tick"), (50, "04_tick_50"), (200, "05_tick_200")):
        await b.send("Emulation.setVirtualTimePolicy", policy="pause")
        # Clicked from the page's script, so that the run starts at a known
        # instant of the paused clock (an input event waits for the clock).
        await b.evaluate(f"{by_text('Start' if ticked == 0 else 'Pokračovat')}.click()")
        # Tick k falls on the k-th 15.625 ms slot after Start (or Pokračovat),
        # waited for in whole milliseconds.
        since = len(b.events)
        await b.send("Emulation.setVirtualTimePolicy", policy="advance", budget=(ticks - ticked) * 15.625 + 7)
        await b.wait_event("Emulation.virtualTimeBudgetExpired", since)
        await b.evaluate(f"{by_text('Pauza')}.click()")
        await b.send("Emulation.setVirtualTimePolicy", policy="advance")
        ticked = ticks
        await compare_plot(b, name)
    shown = await texts(b)
    assert any(t.startswith("x = ") for t in shown) and any(t.startswith("y = ") for t in shown), shown


async def pause_resume_reset(b):
    await b.evaluate(f"{by_label('Počáteční rychlost ve směru x')}.focus()")
    await b.key("ArrowRight", times=10)
    await click_on(b, by_text("Start"))
    await b.wait_for("[...document.querySelectorAll('.kv-label')].some(e => e.textContent.startsWith('x = '))",
                     "the position readouts")
    await click_on(b, by_text("Pauza"))
    assert await b.evaluate(f"!!{by_text('Pokračovat')}"), "no Pokračovat after Pauza"
    before = await element(b, MARKER)
    await asyncio.sleep(0.2)
    assert await element(b, MARKER) == before, "the body moved while paused"
    await click_on(b, by_text("Pokračovat"))
    await b.wait_for(f"(() => {{ const p = document.querySelector('.kv-panel').getBoundingClientRect();"
                     f" const r = {MARKER}.getBoundingClientRect(); return r.left - p.left !== {before[0]} ||"
                     f" r.top - p.top !== {before[1]}; }})()", "the body to move on")
    await click_on(b, by_text("Znovu"))
    assert await element(b, MARKER) == [439, 280, 20, 20], "the body is not back at the start"
    assert await b.evaluate(f"!!{by_text('Pauza')} && {by_text('Pauza')}.disabled"), "Pauza after Znovu"
    assert not await b.evaluate(f"{by_text('Start')}.disabled"), "Start disabled after Znovu"


async def three_colours_and_the_wipe(b):
    """Runs 1, 2, 3 leave trails in three colours, each from a point lower;
    the fourth starts on a clean plot."""
    await b.evaluate(f"{by_label('Počáteční rychlost ve směru x')}.focus()")
    await b.key("ArrowRight", times=30)
    colours = []
    for run in range(4):
        await b.evaluate(f"{by_label('Počáteční poloha y')}.focus()")
        await b.key("ArrowDown", times=10)
        await click_on(b, by_text("Start"))
        await asyncio.sleep(0.3)
        await click_on(b, by_text("Znovu"))
        pixels = await b.evaluate("(() => { const c = document.querySelector('[aria-label=\"Graf trajektorie tělesa\"] canvas');"
                                  " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
                                  " const seen = new Set(); for (let i = 0; i < d.length; i += 4)"
                                  " seen.add(d[i] + ',' + d[i + 1] + ',' + d[i + 2]); return [...seen]; })()")
        colours.append(set(pixels) - {"247,247,239", "0,0,0"})
    assert len(colours[2]) == 3 and colours[0] < colours[1] < colours[2], f"trail colours {colours[:3]}"
    assert len(colours[3]) == 1, f"the fourth run did not start on a clean plot: {colours[3]}"


async def commentary_plays(b):
    await b.evaluate("Module.kvAudioTap = c => (window.kvTap = c.createAnalyser())")
    await click_on(b, by_label("Mluvený komentář"))
    await b.wait_for("(() => { if (!window.kvTap) return false; const d = new Float32Array(2048);"
                     " window.kvTap.getFloatTimeDomainData(d); return d.some(v => Math.abs(v) > 0.01); })()",
                     "the commentary's signal")


async def the_cross_ends_the_program(b):
    await click_on(b, by_label("Zavřít program"))
    await b.wait_for("!document.getElementById('kinovra-ended').hidden", "the end message")
    assert await b.evaluate("!document.querySelector('.kv-panel')"), "the panel is still there"
    message = await b.evaluate("document.getElementById('kinovra-ended').textContent")
    assert "Program skončil" in message and "Spustit znovu" in message, message
    await click_on_page(b, "document.querySelector('#kinovra-ended button')")
    await b.wait_for("!!document.querySelector('.kv-panel')", "the program started again")


SCALES = (1.25, 1.28, 1.5, 1.8, 2, 2.25, 3)


def device(designed):
    """Designed pixels to whole device pixels, halves rounded up, as the rasteriser does."""
    return math.floor(designed + 0.5)


def wide(designed, scale):
    return max(1, device(designed * scale))
DESIGNED = {(0xF7, 0xF7, 0xEF), (0, 0, 0), (0xFF, 0xFF, 0xFF), (0xFF, 0x99, 0), (0xFF, 0, 0), (0, 0, 0xFF)}
PLOT_CANVAS = "document.querySelector('[aria-label=\"Graf trajektorie tělesa\"] canvas')"
OVERLAY_CANVAS = "document.querySelector('.kv-overlay')"


async def canvas_region(b, canvas_js, x, y, w, h):
    """Rows of (r, g, b, a) of a canvas's device pixels."""
    data = await b.evaluate(f"(() => {{ const d = {canvas_js}.getContext('2d').getImageData({x}, {y}, {w}, {h}).data;"
                            " let s = ''; for (let i = 0; i < d.length; i += 8192)"
                            " s += String.fromCharCode.apply(null, d.subarray(i, i + 8192)); return btoa(s); })()")
    raw = base64.b64decode(data)
    return [[tuple(raw[(j * w + i) * 4:(j * w + i) * 4 + 4]) for i in range(w)] for j in range(h)]


async def screen_region(b, canvas_js, x, y, w, h, scale):
    """Rows of (r, g, b) of what the screen shows over a canvas's device pixels."""
    left, top = await b.evaluate(f"(() => {{ const r = {canvas_js}.getBoundingClientRect(); return [r.left, r.top]; }})()")
    data = await b.send("Page.captureScreenshot", format="png",
                        clip=dict(x=left + x / scale, y=top + y / scale, width=w / scale, height=h / scale, scale=1))
    shot = decode_png(base64.b64decode(data["data"]))
    assert len(shot) == h and len(shot[0]) == w, f"screenshot {len(shot[0])}x{len(shot)}, want {w}x{h}"
    return shot


async def at_every_scale(b):
    """On screens of other densities the plot and the arrows are drawn at the
    screen's resolution: shown pixel for pixel as the rasteriser drew them,
    lines of one designed width one width everywhere, only designed colours."""
    try:
        for s in SCALES:
            await b.send("Emulation.setDeviceMetricsOverride", width=b.width, height=b.height, deviceScaleFactor=s,
                         mobile=False)
            await b.open("file://" + PAGE)
            # A flight along x from (-4 m, 2 m) at 3 m/s with the components' arrow.
            for slider, key, times in (("Počáteční poloha y", "ArrowUp", 20), ("Počáteční poloha x", "ArrowLeft", 40),
                                       ("Počáteční rychlost ve směru x", "ArrowRight", 30)):
                await b.evaluate(f"{by_label(slider)}.focus()")
                await b.key(key, times=times)
            await click_on(b, "document.querySelectorAll('.kv-check input')[1]")
            await click_on(b, by_text("Start"))
            await b.wait_for(f"(() => {{ const p = document.querySelector('.kv-panel').getBoundingClientRect();"
                             f" return ({MARKER}.getBoundingClientRect().left - p.left) * 800 / p.width > 560; }})()",
                             "the body to fly 210 px")
            await click_on(b, by_text("Pauza"))
            await b.wait_for(f"!!{by_text('Pokračovat')}", "the run to pause")

            # The overlay's arrows: every pixel drawn on it is on the screen as drawn.
            size = device(300 * s)
            drawn = await canvas_region(b, OVERLAY_CANVAS, 0, 0, size, size)
            rows = [y for y in range(size) if any(p[3] for p in drawn[y])]
            columns = [x for x in range(size) if any(drawn[y][x][3] for y in rows)]
            x0, y0, x1, y1 = columns[0], rows[0], columns[-1] + 1, rows[-1] + 1
            shown = await screen_region(b, OVERLAY_CANVAS, x0, y0, x1 - x0, y1 - y0, s)
            wrong = [(x0 + i, y0 + j) for j, row in enumerate(shown) for i, colour in enumerate(row)
                     if drawn[y0 + j][x0 + i][3] and colour != drawn[y0 + j][x0 + i][:3]]
            assert not wrong, f"scale {s}: {len(wrong)} overlay pixels not as drawn, e.g. {wrong[:3]}"
            # The blue shaft, 2 px wide, along its length.
            centre = size // 2
            shaft = [sum(1 for y in range(y0, y1) if drawn[y][x][:3] == (0, 0, 255)) for x in range(centre + 2, centre + device(25 * s))]
            assert set(shaft) == {wide(2, s)}, f"scale {s}: shaft widths {sorted(set(shaft))}"

            # The plot once the overlay is gone: right of the start, over the
            # y axis and the x axis, with the trail.
            await click_on(b, by_text("Znovu"))
            x0, y0, w, h = device(280 * s), device(180 * s), device(190 * s), device(120 * s)
            drawn = await canvas_region(b, PLOT_CANVAS, x0, y0, w, h)
            shown = await screen_region(b, PLOT_CANVAS, x0, y0, w, h, s)
            boxes = await shown_boxes(b)
            def on_text(i, j):
                px, py = PLOT[0] + (x0 + i) / s, PLOT[1] + (y0 + j) / s
                return any(l - 1 <= px < r + 1 and t - 1 <= py < bo + 1 for l, t, r, bo in boxes)
            wrong = [(x0 + i, y0 + j) for j in range(h) for i in range(w)
                     if shown[j][i] != drawn[j][i][:3] and not on_text(i, j)]
            assert not wrong, f"scale {s}: {len(wrong)} plot pixels not as drawn, e.g. {wrong[:3]}"
            others = {shown[j][i] for j in range(h) for i in range(w) if not on_text(i, j)} - DESIGNED
            assert not others, f"scale {s}: colours not designed: {sorted(others)[:5]}"
            def down(i, colour):
                return sum(1 for j in range(h) if shown[j][i] == colour)
            # Axes 2 px (columns clear of the labels and the trail's crossing), trail 4 px.
            for designed_x in (300, 315, 360, 380, 400, 420, 440):
                i = device(designed_x * s) - x0
                assert down(i, (0, 0, 0)) == wide(2, s), f"scale {s}: x axis at {designed_x}"
                assert down(i, (0xFF, 0x99, 0)) == wide(4, s), f"scale {s}: trail at {designed_x}"
            for designed_y in (185, 190, 195, 200, 215, 225, 235):
                j = device(designed_y * s) - y0
                across = sum(1 for i in range(w) if shown[j][i] == (0, 0, 0) and not on_text(i, j))
                assert across == wide(2, s), f"scale {s}: y axis at {designed_y}: {across}"
    finally:
        await b.send("Emulation.setDeviceMetricsOverride", width=b.width, height=b.height, deviceScaleFactor=1,
                     mobile=False)


async def click_on_page(b, expression):
    x, y, w, h = await b.evaluate(f"(() => {{ const r = {expression}.getBoundingClientRect();"
                                  " return [r.left, r.top, r.width, r.height]; })()")
    await b.click(x + w / 2, y + h / 2)


def serve(folder):
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    handler.log_message = lambda *a: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


async def main():
    checks = [start_up, tab_order, keys_move_the_marker, pause_resume_reset, three_colours_and_the_wipe,
              commentary_plays, the_cross_ends_the_program, at_every_scale]
    failed = 0
    async with Browser() as b:
        for check in checks:
            try:
                await b.open("file://" + PAGE)
                await check(b)
                if b.errors:
                    raise Failure(f"console errors: {b.errors}")
                print(f"PASS {check.__name__}")
            except (AssertionError, Failure) as e:
                failed += 1
                print(f"FAIL {check.__name__}: {e}")
                traceback.print_exc()
        # The same page from a web server.
        server = serve(os.path.dirname(PAGE))
        try:
            await b.open(f"http://127.0.0.1:{server.server_address[1]}/index.html")
            await start_up(b)
            assert not b.errors, f"console errors: {b.errors}"
            print("PASS served")
        except (AssertionError, Failure) as e:
            failed += 1
            print(f"FAIL served: {e}")
        finally:
            server.shutdown()
    # On its own browser: its virtual clock stays with the page.
    async with Browser() as b:
        try:
            await b.open("file://" + PAGE)
            await run_against_the_desktop(b)
            if b.errors:
                raise Failure(f"console errors: {b.errors}")
            print("PASS run_against_the_desktop")
        except (AssertionError, Failure) as e:
            failed += 1
            print(f"FAIL run_against_the_desktop: {e}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
