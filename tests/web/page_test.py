#!/usr/bin/env python3
"""The page as a pupil uses it, in one browser engine: what it shows at start
against the desktop build's reference, the keyboard, sliders by keys, drag and
a press beside the thumb, how the sliders look, a run at its pace, the buttons,
the commentary, the cross; no errors. In Chromium also: the desktop's fixed
run tick for tick, screens of other densities, window sizes from a phone to a
whiteboard, fingers, a browser language of "C", the page's script choosing
the language as the program does, a start that fails, no scripts, full
screen, the focus ring, and the page installed and working offline over HTTP
(in another language too).
usage: page_test.py chromium|firefox|webkit build-web/site/index.html tests/reference"""
import asyncio
import re
import functools
import http.server
import math
import os
import sys
import threading
import traceback

from drivers import ENGINES, MARKER, Failure, by_label, by_text, focus_and_press, pixels

ENGINE = sys.argv[1]
PAGE = os.path.abspath(sys.argv[2])
REFERENCE = os.path.abspath(sys.argv[3])
# In Czech, whatever language the test's browser prefers (its numbers the
# browser's own); chosen_language and browser_language choose others.
PAGE_URL = "file://" + PAGE
URL = PAGE_URL + "?lang=cs"
PLOT = (104, 40, 690, 500)  # the plot's rectangle on the panel
CREAM, BLACK, WHITE = (0xF7, 0xF7, 0xEF), (0, 0, 0), (0xFF, 0xFF, 0xFF)
DESIGNED = {CREAM, BLACK, WHITE, (0xFF, 0x99, 0), (0xFF, 0, 0), (0, 0, 0xFF)}
PLOT_CANVAS = "document.querySelector('[aria-label=\"Graf trajektorie tělesa\"] canvas')"
OVERLAY_CANVAS = "document.querySelector('.kv-overlay')"
TITLE = "Kinovra — Skládání pohybů"


def device(designed):
    """Designed pixels to whole device pixels, halves rounded up, as the rasteriser does."""
    return math.floor(designed + 0.5)


def wide(designed, scale):
    return max(1, device(designed * scale))



# ---- Where things are: the panel in CSS pixels, its controls in designed ones.

async def next_frame(b):
    """The page changes its elements in the browser's next frame, as a user
    sees them: one has passed."""
    await b.evaluate("(window.kvFramed = false, requestAnimationFrame(() => window.kvFramed = true), true)")
    await b.wait_for("window.kvFramed", "the browser's next frame")


async def scale(b):
    """CSS pixels per designed pixel, as the page shows everything."""
    return float(await b.evaluate("getComputedStyle(document.getElementById('kinovra')).getPropertyValue('--f')"))


async def panel(b):
    """Left, top, and CSS pixels per designed pixel of the panel."""
    await next_frame(b)
    return await b.evaluate("(() => { const r = document.querySelector('.kv-panel').getBoundingClientRect();"
                            " return [r.left, r.top, r.width / 800]; })()")


async def element(b, js):
    """Left, top, width, height of an element on the panel, in designed pixels."""
    await next_frame(b)
    return await b.evaluate(f"(() => {{ const e = {js}; const p = document.querySelector('.kv-panel')"
                            ".getBoundingClientRect(); const r = e.getBoundingClientRect(); const f = p.width / 800;"
                            " return [r.left - p.left, r.top - p.top, r.width, r.height].map(v => Math.round(v / f)); })()")


async def point(b, js, dx=0.5, dy=0.5):
    """A point of an element in CSS pixels of the page, by fractions of its box."""
    await next_frame(b)
    return await b.evaluate(f"(() => {{ const r = {js}.getBoundingClientRect();"
                            f" return [r.left + r.width * {dx}, r.top + r.height * {dy}]; }})()")


async def click_on(b, js):
    x, y = await point(b, js)
    await b.click(x, y)


async def texts(b):
    await next_frame(b)
    return await b.evaluate("[...document.querySelectorAll('.kv-label')].map(e => e.textContent)")


async def said(b):
    """What the page last gave a screen reader to say politely."""
    await next_frame(b)
    return await b.evaluate("(() => { const e = document.querySelector('.kv-panel [aria-live=polite]');"
                            " return e ? e.textContent.trim() : null; })()")


async def value(b, slider):
    """The quantity a slider sets, as a screen reader is given it."""
    return round(float(await b.evaluate(f"{by_label(slider)}.getAttribute('aria-valuenow')")), 6)


async def shown_boxes(b):
    """Left, top, right, bottom on the panel (designed pixels) of every text and page control shown."""
    await next_frame(b)
    return await b.evaluate("(() => { const p = document.querySelector('.kv-panel').getBoundingClientRect();"
                            " const f = p.width / 800;"
                            " return [...document.querySelectorAll('.kv-label, .kv-slider, .kv-button, .kv-check')]"
                            ".filter(e => getComputedStyle(e).visibility !== 'hidden')"
                            ".map(e => { const r = e.getBoundingClientRect();"
                            " return [(r.left - p.left) / f, (r.top - p.top) / f, (r.right - p.left) / f,"
                            " (r.bottom - p.top) / f]; }); })()")


async def no_errors(b):
    errors = await b.errors()
    if errors:
        raise Failure(f"errors: {errors}")


async def compare_plot(b, reference_name):
    """The plot's pixels against the desktop's, every one, at the designed
    scale: the same rasteriser draws both. Texts (the fonts' own) and the
    page's controls over the plot's edge are left out."""
    want = pixels(open(os.path.join(REFERENCE, reference_name + ".png"), "rb").read())
    left, top, fit = await panel(b)
    assert fit == 1, f"the panel is at {fit} of its size, not 1"
    x0, y0, w, h = PLOT
    got = await b.region(left + x0, top + y0, w, h)
    boxes = await shown_boxes(b)

    def in_text(x, y):
        return any(l - 2 <= x < r + 2 and t - 2 <= y < bo + 2 for l, t, r, bo in boxes)
    differing = [(x0 + x, y0 + y, got[y][x], want[y0 + y][x0 + x]) for y in range(h) for x in range(w)
                 if got[y][x] != want[y0 + y][x0 + x] and not in_text(x0 + x, y0 + y)]
    if differing:
        raise Failure(f"{reference_name}: {len(differing)} plot pixels differ, first {differing[:5]} (page, desktop)")


# ---- The scenario, in every engine.

async def start_up(b):
    await compare_plot(b, "01_start_up")
    assert await element(b, MARKER) == [439, 280, 20, 20], f"marker at {await element(b, MARKER)}"
    shown = await texts(b)
    for text in ("Poloha y", "0.00 m", "Rychlost animace", "Okamžitá poloha", "x [m]", "y [m]"):
        assert text in shown, f"{text!r} not among {shown}"
    assert await b.evaluate(f"{by_text('Pauza')}.disabled"), "Pauza enabled at start"
    title = await b.evaluate("document.title")
    assert title == TITLE, f"the tab says {title!r}"
    names = await b.evaluate("[...document.querySelectorAll('[aria-label]')].map(e => e.getAttribute('aria-label'))")
    assert not {"frmMain", "frmBack"} & set(names), f"an internal name among {names}"
    # Subscripts, exponents and axis numbers are not read apart.
    read = await b.evaluate("[...document.querySelectorAll('.kv-label')].filter(e => !e.closest('[aria-hidden=true]'))"
                            ".map(e => e.textContent)")
    apart = [t for t in read if t in {"0", "2", "x", "y", "-10", "-5", "5", "10"}]
    assert not apart and "0.00 m" in read, f"read apart: {apart} of {read}"


async def tab_order(b):
    designed = ["Počáteční poloha y", "Start", "Počáteční rychlost ve směru y", "Zrychlení ve směru y",
                "Počáteční poloha x", "Počáteční rychlost ve směru x", "Zrychlení ve směru x", "Znovu",
                "Rychlost animace", "Vektor rychlosti", "Složky vektoru rychlosti", "Mluvený komentář",
                "Zavřít program"]
    name = ("(() => { const e = document.activeElement; return e.getAttribute('aria-label') ||"
            " (e.closest('label') || e).textContent; })()")
    focused = [await b.evaluate(name)]
    for _ in range(len(designed) - 1):
        await b.key("Tab")
        focused.append(await b.evaluate(name))
    # Pauza is disabled at start and skipped, as on the desktop; the
    # commentary and the cross come after the designed controls.
    assert focused == designed, f"tab order {focused}"


async def slider_keys(b):
    """Keys as a desktop track bar's, vertical and horizontal: the readout,
    the marker and what a screen reader hears (an acceleration with its ²,
    the speed in words, the value as the readout's number)."""
    rows = [("Počáteční poloha y", "ArrowUp", 50, "5.00 m", [439, 167], "5.00 m", "5"),
            ("Počáteční poloha y", "ArrowDown", 3, "-0.30 m", [439, 286], "-0.30 m", "-0.3"),
            ("Počáteční poloha x", "ArrowLeft", 37, "-3.70 m", [355, 280], "-3.70 m", "-3.7"),
            ("Počáteční poloha x", "ArrowLeft", 4, "-0.40 m", [429, 280], "-0.40 m", "-0.4"),
            ("Počáteční poloha x", "ArrowRight", 60, "5.00 m", [551, 280], "5.00 m", "5"),
            ("Zrychlení ve směru x", "ArrowRight", 3, "0.30 m/s", [439, 280], "0.30 m/s²", "0.3"),
            ("Rychlost animace", "ArrowRight", 1, "Rychlost animace", [439, 280], "rychle", "2")]
    for slider, key, times, readout, marker, heard_as, now in rows:
        await b.open(URL)
        await focus_and_press(b, slider, key, times)
        shown = await texts(b)
        place = (await element(b, MARKER))[:2]
        assert readout in shown and place == marker, \
            f"{slider} {key}×{times}: readout {readout} in {shown}? marker {place}, want {marker}"
        heard = await b.evaluate(f"{by_label(slider)}.getAttribute('aria-valuetext')")
        assert heard == heard_as, f"{slider} is read out as {heard!r}, want {heard_as!r}"
        number = await b.evaluate(f"{by_label(slider)}.getAttribute('aria-valuenow')")
        assert number == now, f"{slider}'s value is {number!r}, want {now!r}"
    await b.open(URL)
    await b.evaluate(f"{by_label('Počáteční rychlost ve směru y')}.focus()")
    # The value given to a screen reader is the quantity: down is negative.
    for key, want in (("PageDown", -0.2), ("ArrowUp", -0.1), ("End", -5), ("Home", 5), ("PageUp", 5)):
        await b.key(key)
        got = await value(b, "Počáteční rychlost ve směru y")
        assert got == want, f"{key}: value {got}, want {want}"


async def thumb_at(b, slider):
    """The centre of a slider's thumb, in CSS pixels of the page."""
    return await point(b, f"{by_label(slider)}.querySelector('.kv-thumb')")


async def slider_pointer(b):
    """A drag moves the thumb with the pointer, a press beside it pages by two
    toward it, a held press pages on until the thumb is under it."""
    fit = (await panel(b))[2]
    # Dragged 29.5 px along its 118 px of travel: a quarter of the range.
    for slider, dx, dy, readout, at in (("Počáteční poloha x", 29.5, 0, "2.50 m", ("x", 495)),
                                        ("Počáteční poloha y", 0, 29.5, "-2.50 m", ("y", 336))):
        x, y = await thumb_at(b, slider)
        await b.drag(x, y, x + dx * fit, y + dy * fit)
        shown = await texts(b)
        marker = await element(b, MARKER)
        assert readout in shown, f"{slider} dragged: {readout} not among {shown}"
        assert marker[0 if at[0] == "x" else 1] == at[1], f"{slider} dragged: marker at {marker}"
    # Beside the thumb: a click pages once.
    slider = "Počáteční rychlost ve směru x"
    x, y = await thumb_at(b, slider)
    await b.click(x + 30 * fit, y)
    assert await value(b, slider) == 0.2, f"a click beside the thumb gave {await value(b, slider)}, want 0.2"
    # Held 35 px beside it, 101.9 px from the slider's end, until the thumb
    # is under the press (at 28, its centre at 97.5 px), and then some: it stops there.
    x, y = await thumb_at(b, slider)
    await b.pointer([("move", x + 35 * fit, y), ("down",)])
    try:
        await b.wait_for(f"+{by_label(slider)}.getAttribute('aria-valuenow') >= 2.79", "the thumb to reach the press")
        await asyncio.sleep(0.6)  # six more repeats' time: none may move it on
        assert await value(b, slider) == 2.8, f"a held press went on to {await value(b, slider)}"
    finally:
        await b.pointer([("up",)])


async def slider_look(b):
    """A vertical slider stands upright with its minimum at the top: a grey
    groove, filled blue down to a thumb lying across it, tick marks beside."""
    slider = "Počáteční poloha y"
    measure = ("(s => { const f = document.querySelector('.kv-panel').getBoundingClientRect()"
               ".width / 800; const box = s.getBoundingClientRect();"
               " const t = s.querySelector('.kv-thumb').getBoundingClientRect();"
               " return [box.width / f, box.height / f, t.width / f, t.height / f,"
               f" (t.top - box.top) / f, s.querySelectorAll('.kv-ticks i').length]; }})({by_label(slider)})")
    # On a busy machine the panel was once caught without a width here: measured once laid out.
    await next_frame(b)
    await b.wait_for(f"{measure}.every(Number.isFinite)", "the panel laid out")
    geometry = await b.evaluate(measure)
    assert [round(v) for v in geometry] == [33, 129, 19, 11, 59, 11], f"slider, thumb, ticks: {geometry}"
    await focus_and_press(b, slider, "Home", 1)
    thumb_top = await b.evaluate(f"{by_label(slider)}.querySelector('.kv-thumb').getBoundingClientRect().top -"
                                 f" {by_label(slider)}.getBoundingClientRect().top")
    assert abs(thumb_top) < 1, f"at the minimum the thumb is {thumb_top} px from the top"
    await b.key("PageDown", 25)  # the middle again
    await b.evaluate("document.activeElement.blur()")
    left, top, fit = await panel(b)
    # The groove's middle column: blue above the thumb, grey below, the thumb light between.
    column = await b.region(left + 34 * fit, top + 96 * fit, 1, 129 * fit)
    at = lambda designed: column[int(designed * fit * len(column) / (129 * fit))][0]  # noqa: E731
    blue, grey = (0x30, 0x8C, 0xC6), (0xE6, 0xE6, 0xE6)
    above, thumb, below = at(30), at(64), at(100)
    assert above == blue and below == grey and sum(thumb) > 3 * 0xD8, \
        f"groove above {above}, thumb {thumb}, groove below {below}"


async def paced_run(b):
    """A run ticks at most once per 15.625 ms slot: 64 ticks a second on a
    quiet machine, fewer and never a burst on a busy one."""
    await focus_and_press(b, "Počáteční rychlost ve směru x", "ArrowRight", 50)  # 5 m/s: 0.05 m a tick
    await b.evaluate("(window.kvClicks = [], document.querySelectorAll('.kv-button').forEach(e =>"
                     " e.addEventListener('click', () => kvClicks.push(performance.now()), true)))")
    await click_on(b, by_text("Start"))
    await b.wait_for("[...document.querySelectorAll('.kv-label')].some(e => /^x = [5-9]\\./.test(e.textContent))",
                     "a hundred ticks")
    await click_on(b, by_text("Pauza"))
    await b.wait_for(f"!!{by_text('Pokračovat')}", "the run to pause")
    shown = await texts(b)
    x = float(next(t for t in shown if t.startswith("x = "))[4:-2])
    ticks = round(x / 0.05) + 1  # the readout shows where the body was a tick before
    started, paused = await b.evaluate("kvClicks")
    slots = (paused - started) / 15.625
    print(f"  {ENGINE}: {ticks} ticks in {paused - started:.0f} ms, {ticks / (paused - started) * 1000:.1f} a second")
    assert 100 <= ticks <= slots + 1, f"{ticks} ticks in {slots:.1f} slots"


async def pause_resume_reset(b):
    await focus_and_press(b, "Počáteční rychlost ve směru x", "ArrowRight", 10)
    await click_on(b, by_text("Start"))
    assert await said(b) == "Start", f"Start said as {await said(b)!r}"
    await b.wait_for("[...document.querySelectorAll('.kv-label')].some(e => e.textContent.startsWith('x = '))",
                     "the position readouts")
    await click_on(b, by_text("Pauza"))
    assert await b.evaluate(f"!!{by_text('Pokračovat')}"), "no Pokračovat after Pauza"
    # The pause says the instant the readouts show.
    shown = [t for t in await texts(b) if t.startswith(("x = ", "y = "))]
    pause = await said(b)
    assert re.fullmatch(r"Pauza, t = \d+\.\d\d s, " + re.escape(", ".join(shown)), pause), f"the pause said {pause!r}"
    before = await element(b, MARKER)
    await asyncio.sleep(0.3)  # twenty slots' time: a paused body must not move
    assert await element(b, MARKER) == before, "the body moved while paused"
    await click_on(b, by_text("Pokračovat"))
    assert await said(b) == "Pokračování", f"going on said as {await said(b)!r}"
    await b.wait_for(f"(() => {{ const p = document.querySelector('.kv-panel').getBoundingClientRect();"
                     f" const r = {MARKER}.getBoundingClientRect(); const f = p.width / 800;"
                     f" return Math.round((r.left - p.left) / f) !== {before[0]}; }})()", "the body to move on")
    await click_on(b, by_text("Znovu"))
    assert await said(b) == "Znovu", f"Znovu said as {await said(b)!r}"
    assert await element(b, MARKER) == [439, 280, 20, 20], "the body is not back at the start"
    assert await b.evaluate(f"!!{by_text('Pauza')} && {by_text('Pauza')}.disabled"), "Pauza after Znovu"
    assert not await b.evaluate(f"{by_text('Start')}.disabled"), "Start disabled after Znovu"


async def three_colours_and_the_wipe(b):
    """Runs 1, 2, 3 leave trails in three colours, each from a point lower;
    the fourth starts on a clean plot."""
    await focus_and_press(b, "Počáteční rychlost ve směru x", "ArrowRight", 30)
    colours = []
    for run in range(4):
        await focus_and_press(b, "Počáteční poloha y", "ArrowDown", 10)
        start = (await element(b, MARKER))[0]
        await click_on(b, by_text("Start"))
        await b.wait_for(f"(() => {{ const p = document.querySelector('.kv-panel').getBoundingClientRect();"
                         f" return ({MARKER}.getBoundingClientRect().left - p.left) * 800 / p.width > {start + 22}; }})()",
                         "the body to fly a metre")
        await click_on(b, by_text("Znovu"))
        await next_frame(b)
        seen = await b.evaluate(f"(() => {{ const c = {PLOT_CANVAS};"
                                " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
                                " const seen = new Set(); for (let i = 0; i < d.length; i += 4)"
                                " seen.add(d[i] + ',' + d[i + 1] + ',' + d[i + 2]); return [...seen]; })()")
        colours.append(set(seen) - {"247,247,239", "0,0,0"})
    assert len(colours[2]) == 3 and colours[0] < colours[1] < colours[2], f"trail colours {colours[:3]}"
    assert len(colours[3]) == 1, f"the fourth run did not start on a clean plot: {colours[3]}"


async def commentary_plays(b):
    await b.evaluate("(Module.kvAudioTap = c => (window.kvTap = window.kvTap || c.createAnalyser()), true)")
    await click_on(b, by_label("Mluvený komentář"))
    await b.wait_for("(() => { if (!window.kvTap) return false; const d = new Float32Array(2048);"
                     " window.kvTap.getFloatTimeDomainData(d); return d.some(v => Math.abs(v) > 0.01); })()",
                     "the commentary's signal")


# Resource timing: the commentary files the page has fetched so far.
FETCHED_RECORDINGS = ("performance.getEntriesByType('resource').map(e => e.name.split('/').pop())"
                      ".filter(n => n.startsWith('commentary'))")
# The length of each decoded sound the page starts, in seconds.
NOTE_STARTS = ("(window.kvStarts = [], AudioBufferSourceNode.prototype.start = (start => function (...a) {"
               " kvStarts.push(this.buffer.duration); return start.apply(this, a); })"
               "(AudioBufferSourceNode.prototype.start), true)")
SIGNAL = ("(() => { if (!window.kvTap) return false; const d = new Float32Array(2048);"
          " window.kvTap.getFloatTimeDomainData(d); return d.some(v => Math.abs(v) > 0.01); })()")


async def commentary_in_language(b):
    """In Ukrainian and German the commentary is that language's own file
    beside the page, 20 to 40 s and not Czech's: served, the page fetches
    none before the click and then that one alone; opened from a file, an
    audio element plays it."""
    server = serve(os.path.dirname(PAGE))
    lengths = {}
    try:
        for code in ("cs", "uk", "de"):
            await b.open(f"http://127.0.0.1:{server.server_address[1]}/index.html?lang={code}")
            assert await b.evaluate(FETCHED_RECORDINGS) == [], f"lang={code}: fetched before any click"
            await b.evaluate(NOTE_STARTS)
            await b.evaluate("(Module.kvAudioTap = c => (window.kvTap = window.kvTap || c.createAnalyser()), true)")
            await click_on(b, by_label(PAGE_TEXTS[code]["commentary"]))
            await b.wait_for(SIGNAL, f"the commentary's signal (lang={code})")
            fetched = await b.evaluate(FETCHED_RECORDINGS)
            assert fetched == ([] if code == "cs" else [f"commentary-{code}.mp3"]), f"lang={code}: fetched {fetched}"
            lengths[code] = (await b.evaluate("kvStarts"))[-1]
            assert 20 <= lengths[code] <= 40, f"lang={code}: a commentary of {lengths[code]} s"
        assert abs(lengths["uk"] - lengths["cs"]) > 1 and abs(lengths["de"] - lengths["cs"]) > 1, lengths
    finally:
        server.shutdown()
    await b.open(PAGE_URL + "?lang=de")
    await b.evaluate("(HTMLMediaElement.prototype.play = (play => function () { window.kvPlayed = this;"
                     " return play.call(this); })(HTMLMediaElement.prototype.play), true)")
    await click_on(b, by_label(PAGE_TEXTS["de"]["commentary"]))
    await b.wait_for("!!window.kvPlayed && kvPlayed.currentTime > 0.2", "the German commentary from the file")
    played = await b.evaluate("[kvPlayed.currentSrc.split('/').pop(), kvPlayed.duration]")
    assert played[0] == "commentary-de.mp3" and abs(played[1] - lengths["de"]) < 0.5, f"played {played}"


async def keys_move_the_focus_on(b):
    """Space on Start gives the focus to Pauza, the button that now acts;
    Enter on the focused commentary plays it."""
    await b.evaluate(f"{by_text('Start')}.focus()")
    # Firefox headless under its driver never has a focused window, and
    # keys then activate no button: there the focused Start is clicked.
    press = (lambda label: click_on(b, by_text(label))) if b.name == "firefox" else (lambda label: b.key(" "))
    # What a screen reader is told as the focus arrives: the button enabled
    # by then. Firefox headless has no focused window and sends no focusin:
    # there the page's call to focus is heard.
    await b.evaluate("(() => { window.kvArrived = []; const note = e => kvArrived.push([e.textContent,"
                     " e.disabled || e.getAttribute('aria-disabled') === 'true']);"
                     " document.addEventListener('focusin', e => note(e.target));"
                     " if (navigator.webdriver && /Firefox/.test(navigator.userAgent)) {"
                     " const focus = HTMLElement.prototype.focus;"
                     " HTMLElement.prototype.focus = function (o) { note(this); return focus.call(this, o); }; }"
                     " return true; })()")
    await press("Start")
    await b.wait_for(f"document.activeElement === {by_text('Pauza')}", "the focus on Pauza after Start")
    arrived = await b.evaluate("kvArrived")
    assert arrived and arrived[-1] == ["Pauza", False], f"the focus arrived as {arrived} (name, disabled)"
    await press("Pauza")
    await b.wait_for(f"!!{by_text('Pokračovat')} && document.activeElement === {by_text('Pokračovat')}",
                     "Pokračovat, still focused")
    await click_on(b, by_text("Znovu"))
    await b.evaluate("(Module.kvAudioTap = c => (window.kvTap = window.kvTap || c.createAnalyser()), true)")
    await b.evaluate(f"{by_label('Mluvený komentář')}.focus()")
    await b.key("Enter")
    await b.wait_for("!!window.kvTap", "the commentary started by Enter")
    await b.evaluate("(Module.kvAudioTap = null, window.kvTap = null, true)")


async def the_cross_ends_the_program(b):
    """A click, Space on the focused cross, and a screen reader's own press
    (a click no pointer brought) each end the program."""
    for how in ("click", "Space", "press"):
        if how == "click":
            await click_on(b, by_label("Zavřít program"))
        elif how == "Space":
            await b.evaluate(f"{by_label('Zavřít program')}.focus()")
            await b.key(" ")
        else:
            await b.evaluate(f"{by_label('Zavřít program')}.click()")
        await b.wait_for("!document.getElementById('kinovra-ended').hidden", f"the end message ({how})")
        assert await b.evaluate("!document.querySelector('.kv-panel')"), "the panel is still there"
        message = await b.evaluate("document.getElementById('kinovra-ended').textContent")
        assert "Program skončil" in message and "Spustit znovu" in message, message
        await click_on(b, "document.querySelector('#kinovra-ended button')")
        await b.wait_for("!!document.querySelector('.kv-panel')", "the program started again")


# What a screen reader reads of a label, as the accessible-name rules give it
# for these: an aria-label stands in for everything; otherwise the label's
# text with its generated content before it.
LABEL_READ = """(e => {
    if (e.hasAttribute('aria-label')) return e.getAttribute('aria-label');
    const before = getComputedStyle(e, '::before').content, parts = [];
    if (before && before !== 'none' && before !== 'normal')
        before.replace(/attr\\(([\\w-]+)\\)|"((?:[^"\\\\]|\\\\.)*)"/g,
                       (m, attr, text) => parts.push(attr ? e.getAttribute(attr) || '' : text));
    return parts.join('') + e.textContent;
})"""
READOUTS = ["Nastavená počáteční poloha y", "Nastavená počáteční rychlost ve směru y",
            "Nastavené zrychlení ve směru y, metrů za sekundu na druhou", "Nastavená počáteční poloha x",
            "Nastavená počáteční rychlost ve směru x", "Nastavené zrychlení ve směru x, metrů za sekundu na druhou",
            "Okamžitá poloha x", "Okamžitá poloha y"]


async def chromium_read(b, index):
    """What Chromium's accessibility tree holds for the index-th label: its
    name and the texts under it."""
    found = await b.send("Runtime.evaluate", expression=f"document.querySelectorAll('.kv-label')[{index}]")
    node = await b.send("DOM.describeNode", objectId=found["result"]["objectId"])
    tree = (await b.send("Accessibility.getFullAXTree"))["nodes"]
    by_id = {n["nodeId"]: n for n in tree}
    own = next(n for n in tree if n.get("backendDOMNodeId") == node["node"]["backendNodeId"])

    def read(n):
        if n.get("role", {}).get("value") == "InlineTextBox":
            return []
        name = [] if n.get("ignored") else [n.get("name", {}).get("value", "")]
        return name + [t for c in n.get("childIds", []) if c in by_id for t in read(by_id[c])]
    return " ".join(t for t in read(own) if t)


async def readouts_read_with_values(b):
    """Each readout is read as its name and its value, the value as the panel
    shows it, paused mid-run (the position readouts show only in a run)."""
    await focus_and_press(b, "Počáteční poloha y", "ArrowDown", 1)
    await click_on(b, by_text("Start"))
    await click_on(b, by_text("Pauza"))
    await b.wait_for(f"!!{by_text('Pokračovat')}", "the run paused")
    await next_frame(b)
    labels = await b.evaluate(f"[...document.querySelectorAll('.kv-label')].map(e => [{LABEL_READ}(e), e.textContent,"
                              " !!e.closest('[aria-hidden=true]')])")
    if b.name == "chromium":
        await b.send("DOM.getDocument")
        await b.send("Accessibility.enable")
    for name in READOUTS:
        found = [(i, read, text) for i, (read, text, hidden) in enumerate(labels)
                 if not hidden and read.startswith(name)]
        assert len(found) == 1, f"{name!r}: {len(found)} labels read so, among {labels}"
        i, read, text = found[0]
        assert text.strip() and text in read[len(name):], f"{name!r} is read as {read!r}, its value {text!r} unread"
        if b.name == "chromium":
            exposed = await chromium_read(b, i)
            assert name in exposed and text in exposed.replace(name, "", 1), \
                f"Chromium exposes {name!r} as {exposed!r}, without its value {text!r}"
    assert any(t == "-0.10 m" for _, t, _ in labels), f"no readout of -0.10 m among {labels}"


MARKS = "[...document.querySelectorAll('.kv-image')].find(e => e.kvBox && e.kvBox.w === 690 && e !== " \
        "document.querySelector('[aria-label=\"Graf trajektorie tělesa\"]'))"


async def readout_x(b):
    return next(t for t in await texts(b) if t.startswith("x = "))


async def keys_and_marks(b):
    """Space on a slider starts a run and the focus goes to Pauza; the full
    stop pauses, then steps one tick (the readout one tick on); T shows the
    time marks in the flight's colour over the trail and hides them again,
    the plot as it was."""
    await focus_and_press(b, "Počáteční rychlost ve směru x", "ArrowRight", 50)  # 5 m/s: 0.05 m a tick
    await b.key(" ")
    await b.wait_for(f"document.activeElement === {by_text('Pauza')}", "Space on a slider to start, Pauza focused")
    await b.wait_for("[...document.querySelectorAll('.kv-label')].some(e => /^x = [1-9]\\./.test(e.textContent))",
                     "the run under way")
    await b.key(".")
    await b.wait_for(f"!!{by_text('Pokračovat')}", "the full stop to pause the run")
    before = await readout_x(b)
    await b.key(".")
    await b.wait_for(f"[...document.querySelectorAll('.kv-label')].some(e => e.textContent.startsWith('x = ')"
                     f" && e.textContent !== {before!r})", "a step")
    after = await readout_x(b)
    assert abs(float(after[4:-2]) - float(before[4:-2]) - 0.05) < 0.011, f"a step from {before} to {after}"
    assert await b.evaluate(f"!!{by_text('Pokračovat')}"), "the step did not stay paused"
    # Fifty full stops in a row, as a key held down sends them: fifty ticks.
    for _ in range(50):
        await b.key(".")
    target = float(after[4:-2]) + 50 * 0.05
    await b.wait_for(f"[...document.querySelectorAll('.kv-label')].some(e => e.textContent.startsWith('x = ')"
                     f" && Math.abs(parseFloat(e.textContent.slice(4)) - {target}) < 0.011)",
                     f"fifty steps to x = {target:.2f} m")
    assert await b.evaluate(f"!!{by_text('Pokračovat')}"), "the steps did not stay paused"

    left, top, fit = await panel(b)
    plot = await b.region(left + 104 * fit, top + 40 * fit, 690 * fit, 500 * fit)
    await b.key("t")
    await b.wait_for(f"getComputedStyle({MARKS}).visibility !== 'hidden'", "T to show the marks")
    # The layer's pixels come in the browser's next frame.
    orange = f"""(() => {{ const c = {MARKS}.querySelector('canvas'); if (!c || !c.width) return 0;
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data; let n = 0;
        for (let i = 0; i < d.length; i += 4) n += d[i] === 255 && d[i + 1] === 0x99 && d[i + 2] === 0 && d[i + 3] === 255;
        return n; }})()"""
    await b.wait_for(f"{orange} > 20", "marks in the flight's colour")
    await next_frame(b)
    assert await b.region(left + 104 * fit, top + 40 * fit, 690 * fit, 500 * fit) != plot, "no marks shown"
    await b.key("T")
    await b.wait_for(f"getComputedStyle({MARKS}).visibility === 'hidden'", "T again to hide the marks")
    await next_frame(b)
    assert await b.region(left + 104 * fit, top + 40 * fit, 690 * fit, 500 * fit) == plot, "the plot changed"


async def keys_listed(b):
    """"?" lists every key in Czech over the panel, read out as it opens;
    Esc closes the list, F1 opens it again and its button closes it."""
    help_window = "document.querySelector('.kv-panel[aria-label=\"Klávesy\"]')"
    shown = f"(!!{help_window} && getComputedStyle({help_window}).visibility !== 'hidden')"
    await focus_and_press(b, "Počáteční poloha y", "?", 1)
    await b.wait_for(shown, "? to list the keys")
    # Texts come in the browser's next frame.
    await b.wait_for(f"{help_window}.textContent.includes('Zavřít') && {help_window}.textContent.length > 100",
                     "the list's texts")
    listed = await b.evaluate(f"{help_window}.textContent")
    for key in ("Mezerník", "Tečka", "Esc", "Šipky", "Home, End"):
        assert key in listed, f"{key} not in the list: {listed}"
    assert "Tečka: Krok" in (await said(b) or ""), f"the list read as {await said(b)!r}"
    await b.key("Escape")
    await b.wait_for(f"!{shown}", "Esc to close the list")
    await focus_and_press(b, "Počáteční poloha y", "F1", 1)
    await b.wait_for(shown, "F1 to list the keys")
    await click_on(b, f"[...{help_window}.querySelectorAll('.kv-button')].find(e => e.textContent === 'Zavřít')")
    await b.wait_for(f"!{shown}", "Zavřít to close the list")
    # With the focus on none, a key goes to the panel only, not to the list
    # lying on it as well: M opens Měření once and leaves it open.
    await b.evaluate("(document.activeElement && document.activeElement.blur(), true)")
    await b.key("m")
    await b.wait_for(f"!!{BESIDE} && getComputedStyle({BESIDE}).visibility !== 'hidden'", "M with the focus on none")
    await b.key("m")
    await b.wait_for(f"getComputedStyle({BESIDE}).visibility === 'hidden'", "M again with the focus on none")

BESIDE = "document.querySelector('.kv-beside')"


async def measurement_panel(b):
    """M opens the measurement panel beside the panel (below it in a
    portrait window), both in the window, neither covering the other; Krok
    steps and its values are the instant's, its graphs drawn and named; Esc
    in it closes it and the panel has the whole window again."""
    boxes = f"""(() => {{ const p = document.querySelector('.kv-panel:not(.kv-beside)').getBoundingClientRect(),
        m = {BESIDE}.getBoundingClientRect();
        return [p.left, p.top, p.right, p.bottom, m.left, m.top, m.right, m.bottom, innerWidth, innerHeight]; }})()"""
    try:
        await focus_and_press(b, "Počáteční rychlost ve směru x", "ArrowRight", 50)  # 5 m/s
        # The backdrop's control, where the window leaves room beside the panel.
        await b.set_viewport(1920, 1080)
        control = f"{by_text('Měření')}"
        await b.wait_for(f"getComputedStyle({control}).visibility !== 'hidden'", "the Měření control on the backdrop")
        await click_on(b, control)
        await b.wait_for(f"!!{BESIDE} && getComputedStyle({BESIDE}).visibility !== 'hidden'", "Měření to open it")
        await b.evaluate(f"({by_label('Počáteční poloha y')}.focus(), true)")
        await b.key("m")
        await b.wait_for(f"getComputedStyle({BESIDE}).visibility === 'hidden'", "M to close Měření")
        await b.key("m")
        await b.wait_for(f"getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
        for width, height, below in ((800, 600, False), (390, 844, True), (1920, 1080, False)):
            await b.set_viewport(width, height)
            laid_out = (f"(([p0, p1, p2, p3, m0, m1, m2, m3, w, h]) => Math.min(p0, p1, m0, m1) >= -0.5"
                        f" && Math.max(p2, m2) <= w + 0.5 && Math.max(p3, m3) <= h + 0.5"
                        f" && {'m1 >= p3 - 0.5' if below else 'm0 >= p2 - 0.5'})({boxes})")
            try:
                await b.wait_for(laid_out, f"{width} × {height}: both in the window, Měření {'below' if below else 'beside'}")
            except Failure as e:
                raise AssertionError(f"{e}; panel and Měření at {await b.evaluate(boxes)}") from e
        await b.set_viewport(800, 600)
        await click_on(b, by_text("Krok"))
        await b.wait_for(f"!!{by_text('Pokračovat')}", "Krok to start, step and pause")
        await click_on(b, by_text("Krok"))
        values = f"[...{BESIDE}.querySelectorAll('.kv-label')].map(e => e.textContent).filter(t => t.includes(' = '))"
        await b.wait_for(f"{values}.includes('x = 0.05 m')", "the values of the second tick")
        shown = await b.evaluate(values)
        assert shown == ["t = 0.01 s", "x = 0.05 m", "y = 0.00 m", "vx = 5.00 m/s", "vy = 0.00 m/s", "|v| = 5.00 m/s"], shown
        read = await b.evaluate(f"[...{BESIDE}.querySelectorAll('.kv-label')].map(e => [{LABEL_READ}(e), e.textContent])")
        for name, text in (("Čas", "t = 0.01 s"), ("Poloha x", "x = 0.05 m"), ("Velikost rychlosti", "|v| = 5.00 m/s")):
            assert [name, text] in [[r[:len(name)], r[len(name):].strip()] for r, t in read if t == text], \
                f"{text} is not read as {name} and its value among {read}"
        # Reached by Tab after the panel's last control, the cross.
        await b.evaluate(f"({by_label('Zavřít program')}.focus(), true)")
        await b.key("Tab")
        await b.wait_for(f"document.activeElement === {by_text('Krok')}", "Tab from the cross to Krok")
        await b.key("Tab")
        await b.wait_for(f"document.activeElement === {BESIDE}.querySelector('input')",
                         "Tab from Krok to Časové značky")
        await b.evaluate(f"({by_text('Krok')}.focus(), true)")
        await b.key("Escape")
        await b.wait_for(f"getComputedStyle({BESIDE}).visibility === 'hidden'", "Esc in Měření to close it")
        await b.wait_for("Math.abs(document.querySelector('.kv-panel:not(.kv-beside)').getBoundingClientRect().width"
                         " - 800) < 1",
                         "the panel at its whole size again")
        # A step with Měření closed, then opened on the paused flight: the
        # new instant at once, not the one shown as it closed.
        await b.key(".")
        await b.key("m")
        await b.wait_for(f"getComputedStyle({BESIDE}).visibility !== 'hidden' && {values}.includes('x = 0.10 m')",
                         "the paused instant as Měření opens again")
        # The graphs of the three ticks: each named with its ranges for a
        # screen reader, the flight drawn in its colour.
        graph = f"{BESIDE}.querySelector('[role=img][aria-label^=\"x(t)\"]')"
        await b.wait_for(f"!!{graph} && {graph}.getAttribute('aria-label') === 'x(t): od 0 do 0.02 s, x od 0 do 0.1 m'",
                         "x(t) named with its ranges")
        names = await b.evaluate(f"[...{BESIDE}.querySelectorAll('[role=img]')].map(e => e.getAttribute('aria-label'))")
        assert [n.split(":")[0] for n in names] == ["x(t)", "y(t)", "vx(t)", "vy(t)"], f"the graphs are named {names}"
        orange = await b.evaluate(f"(() => {{ const c = {graph}.querySelector('canvas'),"
                                  " d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data; let n = 0;"
                                  " for (let i = 0; i < d.length; i += 4) n += d[i] === 255 && d[i + 1] === 153 && d[i + 2] === 0;"
                                  " return n; })()")
        assert orange > 0, "no orange line on x(t)"
        # Numbered at the round values between the scales' ends too: below
        # x(t), the clock's numbers in order from 0 to its end; none over
        # another or over a graph.
        clock = await b.evaluate(
            f"(() => {{ const g = {graph}.getBoundingClientRect(), box = e => e.getBoundingClientRect();"
            f" return [...{BESIDE}.querySelectorAll('.kv-label')]"
            " .filter(e => getComputedStyle(e).visibility !== 'hidden' && /^\\d/.test(e.textContent))"
            " .filter(e => box(e).top >= g.bottom - 0.5 && box(e).top < g.bottom + 8"
            "              && box(e).left >= g.left - 0.5 && box(e).right <= g.right + 0.5)"
            " .sort((a, c) => box(a).left - box(c).left).map(e => e.textContent); })()")
        assert len(clock) > 2 and clock[0] == "0" and clock[-1] == "1 s", f"x(t)'s clock numbered {clock}"
        steps = [float(n) for n in clock[1:-1]]
        assert steps == sorted(steps) and all(0 < s < 1 for s in steps), f"x(t)'s clock numbered {clock}"
        numbers, faults = await b.evaluate(NUMBERS_APART)
        assert not faults, faults[:5]
        # Running, the values change on screen only, out of a screen
        # reader's way (told at every tick, it falls behind); paused, it
        # reads them.
        clock = f"[...{BESIDE}.querySelectorAll('.kv-label')].find(e => {LABEL_READ}(e).startsWith('Čas'))"
        await b.evaluate(f"{by_text('Pokračovat')}.click()")
        await b.wait_for(f"{clock}.getAttribute('aria-hidden') === 'true'", "the values hidden while the flight runs")
        await b.evaluate(f"{by_text('Pauza')}.click()")
        await b.wait_for(f"{clock}.getAttribute('aria-hidden') === null", "the values read while the flight waits")
        await b.key("m")
        await b.wait_for(f"getComputedStyle({BESIDE}).visibility === 'hidden'", "M to close it again")
    finally:
        await b.set_viewport(800, 600)


async def stops_at_the_edge(b):
    """Zastavit na okraji: a flight leaving the plot on the right pauses by
    itself just past the edge, Pauza becoming Pokračovat, and its leaving is
    heard with the pause."""
    await focus_and_press(b, "Počáteční rychlost ve směru x", "ArrowRight", 50)  # 5 m/s
    await focus_and_press(b, "Rychlost animace", "ArrowRight", 1)  # a tenth of a second a tick
    await b.key("m")
    await b.wait_for(f"getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
    box = f"[...{BESIDE}.querySelectorAll('.kv-check')].find(e => e.textContent === 'Zastavit na okraji')"
    await click_on(b, f"{box}.querySelector('input')")
    await b.wait_for(f"{box}.querySelector('input').checked", "Zastavit na okraji on")
    await click_on(b, by_text("Start"))
    await b.wait_for(f"!!{by_text('Pokračovat')}", "the flight to pause at the plot's edge")
    x = float((await readout_x(b))[4:-2])
    assert 690 / 2 / 22.5 < x < 16, f"paused at x = {x} m, not just past the edge at 15.33 m"
    heard = await said(b)
    assert heard.startswith("Těleso opustilo graf. Pauza, t = "), f"the pause said {heard!r}"


async def colour_blind_palette(b):
    """Barvy pro barvoslepé: the paused flight's orange trail drawn again at
    once in the palette's orange, none of the designed one left."""
    await focus_and_press(b, "Počáteční rychlost ve směru x", "ArrowRight", 50)  # 5 m/s
    await b.key("m")
    await b.wait_for(f"getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
    await b.key(".", 21)  # a step from editing starts the flight, each one more a tick on
    await b.wait_for(f"!!{by_text('Pokračovat')}", "the full stop to start, step and pause")
    count = (f"(([r, g, bl]) => {{ const c = {PLOT_CANVAS};"
             " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data; let n = 0;"
             " for (let i = 0; i < d.length; i += 4) n += d[i] === r && d[i + 1] === g && d[i + 2] === bl;"
             " return n; })")
    designed, clear = "[255, 153, 0]", "[230, 159, 0]"
    await b.wait_for(f"{count}({designed}) > 0", "the trail in the designed orange")
    box = f"[...{BESIDE}.querySelectorAll('.kv-check')].find(e => e.textContent === 'Barvy pro barvoslepé')"
    await click_on(b, f"{box}.querySelector('input')")
    await b.wait_for(f"{box}.querySelector('input').checked", "Barvy pro barvoslepé on")
    await b.wait_for(f"{count}({clear}) > 0 && {count}({designed}) === 0", "the trail in the palette's orange")
    assert await b.evaluate(f"!!{by_text('Pokračovat')}"), "the flight no longer paused"


def shape_of(cell, background):
    """What is drawn in a cell's pixels (rows of (r, g, b)) over its
    background: a shape by how it fills the box that holds it, that box's
    corners and its first and last rows."""
    drawn = [(i, j) for j, row in enumerate(cell) for i, c in enumerate(row) if max(map(abs, (
        c[0] - background[0], c[1] - background[1], c[2] - background[2]))) > 24]
    if not drawn:
        return "nothing"
    left, right = min(i for i, _ in drawn), max(i for i, _ in drawn)
    top, bottom = min(j for _, j in drawn), max(j for _, j in drawn)
    share = len(drawn) / ((right - left + 1) * (bottom - top + 1))
    widths = [sum(1 for _, j in drawn if j == y) for y in (top, bottom)]
    corners = sum((x, y) in set(drawn) for x in (left, right) for y in (top, bottom))
    if share > 0.95:
        return "square"  # its corners as round as the outline's joins
    if widths[0] * 3 < widths[1]:
        return "triangle"  # a point at the top, its base below
    if 0.6 < share < 0.92 and corners == 0 and abs(widths[0] - widths[1]) <= 2:
        return "circle"
    return f"share {share:.2f}, corners {corners}, rows {widths}"


async def colour_cells_in_the_table(b):
    """Three flights a mark each in the table, in a whiteboard's window: each
    flight's colour cell as the page shows it, the colour filling it as
    designed; with Barvy pro barvoslepé the flight's mark in its colour, a
    shape each, so that colour is not the only cue."""
    try:
        await b.set_viewport(1920, 1080)
        await colour_cells_seen(b)
    finally:
        await b.set_viewport(800, 600)


async def colour_cells_seen(b):
    await b.key("m")
    await b.wait_for(f"getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
    await click_on(b, by_text("Tabulka hodnot"))
    grid = f"{BESIDE}.querySelector('[role=grid]')"
    for flights in (1, 2, 3):
        await b.evaluate("(document.activeElement && document.activeElement.blur(), true)")
        await b.key(".")  # a step from editing starts the flight: its mark at 0 s
        await b.wait_for(f"{grid}.getAttribute('aria-rowcount') === '{flights + 1}'", f"flight {flights}'s row")
        await click_on(b, by_text("Znovu"))
        await b.wait_for(f"!{by_text('Start')}.disabled", "Znovu")
    box = f"[...{BESIDE}.querySelectorAll('.kv-check')].find(e => e.textContent === 'Barvy pro barvoslepé')"
    # Each colour cell within its grid lines, in whole CSS pixels.
    cells = (f"[...{grid}.querySelectorAll('.kv-table-rows [role=row]')].map(r => {{"
             " const c = r.children[0], e = c.getBoundingClientRect(), s = getComputedStyle(c);"
             " const x = Math.ceil(e.left), y = Math.ceil(e.top);"
             " return [x, y, Math.floor(e.right - parseFloat(s.borderRightWidth)) - x,"
             " Math.floor(e.bottom - parseFloat(s.borderBottomWidth)) - y]; })")
    cases = [(False, [(0xFF, 0x99, 0), (0xCC, 0x33, 0), (0, 0x33, 0xCC)], ["filled"] * 3),
             (True, [(0xE6, 0x9F, 0), (0, 0x72, 0xB2), (0x56, 0xB4, 0xE9)], ["circle", "square", "triangle"])]
    for colour_blind, colours, shapes in cases:
        if colour_blind:
            await click_on(b, f"{box}.querySelector('input')")
            await b.wait_for(f"{box}.querySelector('input').checked", "Barvy pro barvoslepé on")
        await next_frame(b)
        await next_frame(b)
        seen = []
        for (x, y, w, h), colour in zip(await b.evaluate(cells), colours):
            shown = await b.region(x, y, w, h)
            near = lambda c: max(abs(c[k] - colour[k]) for k in range(3)) <= 3
            centre = shown[len(shown) // 2][len(shown[0]) // 2]
            assert near(centre), f"{'on' if colour_blind else 'off'}: the cell's middle {centre}, not {colour}"
            seen.append("filled" if all(near(c) for row in shown for c in row) else shape_of(shown, WHITE))
        assert seen == shapes, f"Barvy pro barvoslepé {'on' if colour_blind else 'off'}: the colour cells {seen}"


# The backdrop's own controls, the panels and the reload offer.
BACKDROP_CONTROL = "[...document.querySelectorAll('.kv-window > .kv-button')].find(e => e.textContent === {!r})"
FULL_SCREEN = "document.querySelector('.kv-full-screen')"
MAIN_PANEL = "document.querySelector('.kv-window > .kv-panel:not(.kv-beside)')"
UPDATE_NOTE = "document.getElementById('kinovra-update')"

# What is wrong with the layout as a user sees it: the panel, the
# measurement panel when open, and the backdrop's controls in the window,
# none over another; each control a finger's size at least, and the
# topmost thing at its centre, the panels' controls too (the reload offer
# shown); with headings, the table's headings in its box without scrolling
# sideways.
LAYOUT_FAULTS = f"""((open, headings) => {{
    const faults = [], root = document.documentElement, W = root.clientWidth, H = root.clientHeight;
    const seen = e => !!e && !e.hidden && getComputedStyle(e).visibility !== 'hidden' && e.getClientRects().length > 0;
    const box = e => e.getBoundingClientRect();
    const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    const inside = (r, o) => r.left >= o.left - 0.5 && r.top >= o.top - 0.5 && r.right <= o.right + 0.5 && r.bottom <= o.bottom + 0.5;
    const view = {{left: 0, top: 0, right: W, bottom: H}};
    const panel = {MAIN_PANEL}, beside = {BESIDE};
    if (!inside(box(panel), view)) faults.push(`the panel at ${{JSON.stringify(box(panel))}}`);
    if (open !== seen(beside)) faults.push(`the measurement panel ${{open ? 'not ' : ''}}shown`);
    else if (open && !inside(box(beside), view)) faults.push(`the measurement panel at ${{JSON.stringify(box(beside))}}`);
    else if (open && meet(box(beside), box(panel))) faults.push('the measurement panel over the panel');
    // Laid out for the size it was given.
    if (open && seen(beside)) [...beside.querySelectorAll('.kv-button, .kv-check, .kv-table, .kv-image')].filter(seen)
        .forEach(c => {{ if (!inside(box(c), box(beside)))
            faults.push(`"${{c.getAttribute('aria-label') || c.textContent.trim().slice(0, 20)}}" off the measurement panel`); }});
    const panelControls = [...document.querySelectorAll('.kv-panel .kv-button, .kv-panel .kv-slider,'
        + ' .kv-panel .kv-check, .kv-panel .kv-pressable, .kv-panel .kv-operable, .kv-panel .kv-table')].filter(seen);
    const named = [['Měření', {BACKDROP_CONTROL.format("Měření")}], ['?', {BACKDROP_CONTROL.format("?")}],
                   ['the language', {BACKDROP_CONTROL.format("CS")}]];
    if (document.fullscreenEnabled || document.webkitFullscreenEnabled) named.push(['full screen', {FULL_SCREEN}]);
    else if (seen({FULL_SCREEN})) faults.push('a full-screen control where the browser has no full screen');
    named.forEach(([name, e]) => {{
        if (!seen(e)) return faults.push(`${{name}} not shown`);
        const r = box(e), x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        if (!inside(r, view)) faults.push(`${{name}} at ${{JSON.stringify(r)}}`);
        if (r.width < 24 - 0.01 || r.height < 24 - 0.01) faults.push(`${{name}} of ${{r.width}} × ${{r.height}}`);
        const hit = document.elementFromPoint(x, y);
        if (hit !== e) faults.push(`${{name}}: at its centre ${{hit && (hit.id || hit.className || hit.tagName)}}`);
        panelControls.filter(c => meet(r, box(c))).forEach(c =>
            faults.push(`${{name}} over "${{c.getAttribute('aria-label') || c.textContent.trim().slice(0, 20)}}"`));
        named.forEach(([other, o]) => {{ if (o !== e && seen(o) && meet(r, box(o))) faults.push(`${{name}} over ${{other}}`); }});
    }});
    // The panels' controls on top at their centres: nothing, the reload offer
    // neither, lies over one.
    panelControls.forEach(c => {{
        const r = box(c), hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        if (!c.contains(hit)) faults.push(`"${{c.getAttribute('aria-label') || c.textContent.trim().slice(0, 20)}}":`
            + ` at its centre ${{hit && (hit.closest('#kinovra-update') ? 'the reload offer' : hit.id || hit.className || hit.tagName)}}`);
    }});
    if (headings) {{
        const grid = beside.querySelector('[role=grid]'), g = box(grid);
        const shown = {{left: g.left + grid.clientLeft, top: g.top + grid.clientTop,
                       right: g.left + grid.clientLeft + grid.clientWidth, bottom: g.top + grid.clientTop + grid.clientHeight}};
        if (!seen(grid)) faults.push('no table');
        [...grid.querySelectorAll('.kv-table-head [role=columnheader]')].forEach(c => {{
            if (!inside(box(c), shown)) faults.push(`the heading "${{c.getAttribute('aria-label') || c.textContent}}" out of the table`);
        }});
        if (grid.scrollWidth > grid.clientWidth) faults.push(`the table scrolls sideways: ${{grid.scrollWidth}} > ${{grid.clientWidth}}`);
    }}
    return faults;
}})"""

LAYOUT_SIZES = [(640, 480), (800, 600), (1024, 768), (1366, 768), (1920, 1080), (768, 1024), (390, 844), (844, 390)]


async def laid_out_for_the_window(b):
    """At window sizes from a phone's, turned both ways, to a whiteboard's,
    with the measurement panel closed and open: the panel, the measurement
    panel and the backdrop's controls (full screen where the browser has it)
    all in the window, none over another or over the panel's controls, each
    a finger's size and on top (the reload offer too); from 1024 × 768 up,
    the table's headings all in its box."""
    await b.evaluate(f"({UPDATE_NOTE}.hidden = false, true)")
    try:
        for width, height in LAYOUT_SIZES:
            await b.set_viewport(width, height)
            for open in (False, True):
                if open:
                    await b.evaluate("(document.activeElement && document.activeElement.blur(), true)")
                    await b.key("m")
                    await b.wait_for(f"!!{BESIDE} && getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
                headings = open and min(width, height) >= 768
                if headings and await b.evaluate(f"getComputedStyle({BESIDE}.querySelector('[role=grid]')).visibility === 'hidden'"):
                    await click_on(b, by_text("Tabulka hodnot"))
                faults = f"{LAYOUT_FAULTS}({str(open).lower()}, {str(headings).lower()})"
                try:
                    await b.wait_for(f"{faults}.length === 0", f"{width} × {height}, Měření {'open' if open else 'closed'}")
                except Failure as e:
                    raise AssertionError(f"{e}: {await b.evaluate(faults)}") from e
            await b.key("m")
            await b.wait_for(f"getComputedStyle({BESIDE}).visibility === 'hidden'", "M to close Měření")
    finally:
        await b.evaluate(f"({UPDATE_NOTE}.hidden = true, true)")
        await b.set_viewport(800, 600)


async def tap_at(b, js):
    """A finger's tap at an element's centre, which is the element itself."""
    x, y = await point(b, js)
    hit = await b.evaluate(f"document.elementFromPoint({x}, {y}) === {js}")
    assert hit, f"at the centre of {js}: {await b.evaluate(f'document.elementFromPoint({x}, {y}).outerHTML.slice(0, 80)')}"
    await b.pointer([("move", x, y), ("down",), ("up",)], "touch")


async def measurement_by_finger(b):
    """At 1024 × 768 a tap on Měření opens the measurement panel and a tap
    on its close control closes it."""
    if b.name == "chromium":
        await b.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    try:
        await b.set_viewport(1024, 768)
        await b.wait_for(f"Math.abs({MAIN_PANEL}.getBoundingClientRect().width - 1024) < 1", "the panel fitted to 1024 × 768")
        await tap_at(b, BACKDROP_CONTROL.format("Měření"))
        await b.wait_for(f"!!{BESIDE} && getComputedStyle({BESIDE}).visibility !== 'hidden'", "a tap on Měření to open it")
        close = by_label("Zavřít měření")
        await b.wait_for(f"(r => r.left >= {MAIN_PANEL}.getBoundingClientRect().right)({close}.getBoundingClientRect())",
                         "the measurement panel beside the panel")
        await tap_at(b, close)
        await b.wait_for(f"getComputedStyle({BESIDE}).visibility === 'hidden'", "a tap on its × to close it")
    finally:
        if b.name == "chromium":
            await b.send("Emulation.setTouchEmulationEnabled", enabled=False)
        await b.set_viewport(800, 600)


HEADINGS = "barva\tt [s]\tx [m]\ty [m]\tvx [m/s]\tvy [m/s]"


async def table_to_a_spreadsheet(b):
    """Kopírovat puts the table on the clipboard as tab-separated lines and
    says so; where the browser refuses, the text is shown selected with a
    Czech message, and Esc closes it back to Kopírovat; Uložit CSV downloads
    kinovra-mereni.csv with the byte-order mark and the headings. The
    browser's clipboard and download are watched from the page, as each
    engine's own differ."""
    await b.key("m")
    await b.wait_for(f"getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
    await b.evaluate("(document.activeElement && document.activeElement.blur(), true)")
    for _ in range(11):  # Start and ticks 0 to 10: the marks at 0 and 0.1 s
        await b.key(".")
    await b.wait_for(f"[...{BESIDE}.querySelectorAll('.kv-label')].some(e => e.textContent === 't = 0.10 s')",
                     "eleven steps")
    clipboard = ("(answer => { window.kvCopied = null; Object.defineProperty(navigator, 'clipboard',"
                 " {configurable: true, value: {writeText: t => { window.kvCopied = t; return answer(); }}});"
                 " return true; })")
    await b.evaluate(f"{clipboard}(() => Promise.resolve())")
    await click_on(b, by_text("Kopírovat"))
    await b.wait_for("window.kvCopied !== null", "Kopírovat to copy")
    lines = (await b.evaluate("window.kvCopied")).split("\n")
    assert lines[0] == HEADINGS and len(lines) == 4 and lines[-1] == "", lines
    assert re.fullmatch(r"(oranžová|cihlová|modrá)(\t-?\d+\.\d\d){5}", lines[1]), lines[1]
    await b.wait_for("(document.querySelector('.kv-panel [aria-live=polite]') || {}).textContent"
                     ".includes('Zkopírováno do schránky: ')", "the copy said")

    await b.evaluate(f"{clipboard}(() => Promise.reject(new Error('NotAllowedError')))")
    await b.evaluate(f"({by_text('Kopírovat')}.focus(), true)")  # from the keyboard: the focus to come back to
    if b.name == "firefox":  # keys activate no button in Firefox headless under its driver
        await click_on(b, by_text("Kopírovat"))
    else:
        await b.key("Enter")
    area = "document.querySelector('.kv-copy:not([hidden]) textarea')"
    await b.wait_for(f"!!{area} && document.activeElement === {area} && {area}.selectionStart === 0"
                     f" && {area}.selectionEnd === {area}.value.length && {area}.value.startsWith('barva\\t')",
                     "the refused copy shown selected")
    message = await b.evaluate("document.querySelector('.kv-copy p').textContent")
    assert message.startswith("Prohlížeč nedovolil zápis do schránky"), message
    await b.key("Escape")
    await b.wait_for(f"!document.querySelector('.kv-copy:not([hidden])') && document.activeElement === {by_text('Kopírovat')}"
                     f" && getComputedStyle({BESIDE}).visibility !== 'hidden'", "Esc to close the box, Měření open")

    await b.evaluate("(() => { window.kvSaved = null; const make = URL.createObjectURL;"
                     " HTMLAnchorElement.prototype.click = function () {"
                     " if (this.download) { const name = this.download; fetch(this.href).then(r => r.arrayBuffer())"
                     ".then(a => { window.kvSaved = [name, Array.from(new Uint8Array(a))]; }); } };"
                     " return !!make; })()")
    await click_on(b, by_text("Uložit CSV"))
    await b.wait_for("window.kvSaved !== null", "Uložit CSV to download")
    name, data = await b.evaluate("window.kvSaved")
    text = bytes(data).decode("utf-8")
    assert name == "kinovra-mereni.csv", name
    assert text.startswith("\ufeffbarva,t [s],x [m],y [m],vx [m/s],vy [m/s]\r\n"), text[:60]
    assert len(text.split("\r\n")) == len(lines), "the file and the clipboard hold the same rows"

    # The table: a row a mark, the colour heard as its word; the first row
    # picked by the keyboard and copied alone by Ctrl+C.
    await click_on(b, by_text("Tabulka hodnot"))
    grid = f"{BESIDE}.querySelector('[role=grid]')"
    rows = f"[...{grid}.querySelectorAll('.kv-table-rows [role=row]')]"
    await b.wait_for(f"getComputedStyle({grid}).visibility !== 'hidden' && {grid}.getAttribute('aria-rowcount') === '3'"
                     f" && {rows}.length === 2 && {rows}[1].children[1].textContent === '0.10'", "the table's two rows")
    shown = await b.evaluate(f"{rows}.map(r => [...r.children].map(c => c.textContent))")
    assert shown == [l.split("\t") for l in lines[1:3]], f"the table shows {shown}, the clipboard had {lines[1:3]}"
    assert await b.evaluate(f"{by_text('Tabulka hodnot')}.getAttribute('aria-pressed')") == "true"
    assert await b.evaluate(f"{grid}.getAttribute('aria-label')") == "Tabulka hodnot"
    await b.evaluate(f"{clipboard}(() => Promise.resolve())")
    await b.evaluate(f"({grid}.focus(), true)")
    await b.key("ArrowDown")
    await b.wait_for(f"{rows}[0].getAttribute('aria-selected') === 'true' && {rows}[1].getAttribute('aria-selected') === 'false'"
                     f" && {grid}.getAttribute('aria-activedescendant') === {rows}[0].id", "ArrowDown to pick the first row")
    await b.key("c", ctrl=True)
    await b.wait_for("window.kvCopied !== null", "Ctrl+C in the table")
    assert (await b.evaluate("window.kvCopied")).split("\n") == lines[:2] + [""], "Ctrl+C copies the picked row"
    await click_on(b, by_text("Grafy"))
    await b.wait_for(f"getComputedStyle({grid}).visibility === 'hidden'", "Grafy to hide the table")
    await b.key("m")
    await b.wait_for(f"getComputedStyle({BESIDE}).visibility === 'hidden'", "M to close Měření")


READ = """(() => {
    const p = document.querySelector('.kv-panel').getBoundingClientRect(), f = p.width / 800;
    return [...document.body.querySelectorAll('*')]
        .filter(e => !e.closest('[aria-hidden=true]') && (e.getAttribute('role') || e.getAttribute('aria-label')
                     || e.tabIndex >= 0 || e.classList.contains('kv-label')) && e.getClientRects().length)
        .map(e => { const r = e.getBoundingClientRect();
                    return [e.getAttribute('role') || e.tagName, e.getAttribute('aria-label') || e.textContent.trim(),
                            e.getAttribute('aria-valuetext'), !!e.disabled, e.tabIndex,
                            e.closest('.kv-panel') ? [(r.left - p.left) / f, (r.top - p.top) / f,
                                                      r.width / f, r.height / f] : null]; });
})()"""


async def read_at_any_fit(b):
    """A phone's window and a whiteboard's (the panel at about 0.5 and 1.8 of
    its size): a screen reader is given the same names, roles, values and
    order as at the designed size, each where it is drawn, and a key still
    says its value."""
    await next_frame(b)  # texts come in the browser's next frame
    designed = await b.evaluate(READ)
    try:
        for width, height, smaller in ((400, 300, True), (1440, 1080, False)):
            await b.set_viewport(width, height)
            await b.wait_for(f"(w => {'w < 799' if smaller else 'w > 801'})({MAIN_PANEL}.getBoundingClientRect().width)",
                             f"the panel laid out for {width} × {height}")
            await next_frame(b)
            fit = await scale(b)
            read = await b.evaluate(READ)
            told, meant = [r[:5] for r in read], [d[:5] for d in designed]
            assert told == meant, f"fit {fit}: {[r for r in told if r not in meant]} instead of" \
                                  f" {[d for d in meant if d not in told]}, or in another order"
            slack = 1 / fit + 0.5  # a CSS pixel's rounding, in designed pixels
            moved = [(r[1], r[5], d[5]) for r, d in zip(read, designed)
                     if (r[5] is None) != (d[5] is None) or r[5] and max(abs(u - v) for u, v in zip(r[5], d[5])) > slack]
            assert not moved, f"fit {fit}: not where drawn: {moved}"
            await focus_and_press(b, "Zrychlení ve směru x", "ArrowRight", 1)
            heard = await b.evaluate(f"{by_label('Zrychlení ve směru x')}.getAttribute('aria-valuetext')")
            assert heard == "0.10 m/s²", f"fit {fit}: the slider says {heard!r}"
            await b.key("ArrowLeft")
    finally:
        await b.set_viewport(800, 600)


CELLS_APART = """(grid => {
    const faults = [];
    for (const r of grid.querySelectorAll('.kv-table-head, .kv-table-rows [role=row]')) {
        const cells = [...r.children];
        cells.forEach((c, i) => {
            if (c.scrollWidth > c.clientWidth) faults.push(`"${c.textContent}" cut: ${c.scrollWidth} > ${c.clientWidth}`);
            if (i && cells[i - 1].getBoundingClientRect().right > c.getBoundingClientRect().left + 0.5)
                faults.push(`"${cells[i - 1].textContent}" over "${c.textContent}"`);
        });
    }
    return faults;
})"""

# The widest a flight's values grow in a day, every slider at an end:
# x = 5 + 5·86400 + 2.5·86400² m, v = 5 + 5·86400 m/s; and a short row.
WIDEST_ROWS = [["86400.00", "18662832005.00", "-18662832005.00", "432005.00", "-432005.00"],
               ["0.10", "5.53", "-5.53", "5.50", "-5.50"]]


async def wide_numbers_whole(b):
    """The widest values of a day given to the table as the program gives it
    the rows in view, every other row a short one: each cell's text whole in
    its box, the boxes apart, the grid scrolling sideways to the last column."""
    await focus_and_press(b, "Rychlost animace", "ArrowRight", 1)
    await b.key("m")
    await b.wait_for(f"getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
    await click_on(b, by_text("Tabulka hodnot"))
    await b.evaluate("(document.activeElement && document.activeElement.blur(), true)")
    grid = f"{BESIDE}.querySelector('[role=grid]')"
    await b.key(".", 30)  # Start and 29 ticks: a row each at speed 2
    await b.wait_for(f"{grid}.getAttribute('aria-rowcount') === '31'", "thirty rows")
    await next_frame(b)
    await b.evaluate(f"(t => {{ t.rows = t.rows.map((r, i) => r.slice(0, 3).concat({WIDEST_ROWS}[i % 2]));"
                     f" t.render(); return true; }})({grid}.kvTable)")
    shown = await b.evaluate(f"[...{grid}.querySelectorAll('.kv-table-rows [role=row]')]"
                             ".map(r => r.children[2].textContent)")
    assert "18662832005.00" in shown, shown
    faults = await b.evaluate(f"{CELLS_APART}({grid})")
    assert not faults, faults[:5]
    await b.evaluate(f"({grid}.scrollLeft = {grid}.scrollWidth, true)")
    await next_frame(b)
    last = await b.evaluate(f"(g => {{ const c = g.querySelector('.kv-table-rows [role=row]').lastChild;"
                            " return [g.scrollLeft > 0, c.getBoundingClientRect().right <= g.getBoundingClientRect().right];"
                            f" }})({grid})")
    assert last == [True, True], f"scrolled sideways, the last column in view: {last}"


NUMBERS_APART = f"""(() => {{
    const p = {BESIDE}.getBoundingClientRect(), seen = e => getComputedStyle(e).visibility !== 'hidden';
    const numbers = [...{BESIDE}.querySelectorAll('.kv-label')].filter(e => seen(e) && /^[\u2212\\d]/.test(e.textContent));
    const boxes = numbers.concat([...{BESIDE}.querySelectorAll('.kv-image')].filter(seen));
    const faults = [];
    const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    numbers.forEach(n => {{
        const text = document.createRange();
        text.selectNodeContents(n);
        // Across, the text's own extent (a label does not clip it); down, the label's.
        const t = text.getBoundingClientRect(), e = n.getBoundingClientRect();
        const r = {{left: t.left, right: t.right, top: e.top, bottom: e.bottom}};
        if (r.left < p.left - 0.5 || r.right > p.right + 0.5) faults.push(`"${{n.textContent}}" off the panel`);
        boxes.forEach(o => {{ if (o !== n && meet(r, o.getBoundingClientRect()))
            faults.push(`"${{n.textContent}}" over "${{o.textContent || o.getAttribute('aria-label')}}"`); }});
    }});
    return [numbers.map(n => n.textContent), faults];
}})()"""


async def chosen_language(b):
    """The address's lang= picks the language of every text and number, and
    the page's lang follows it for a screen reader's voice; without it, Czech."""
    # The numbers as each language writes them, whatever the browser's own
    # (the tests' browsers write a point); Czech keeps the browser's.
    for code, words in (("uk", ["Координата y", "Миттєве положення", "Швидкість анімації", "0,00 м"]),
                        ("en", ["Position y", "Current position", "Animation speed", "0.00 m"]),
                        ("de", ["Ort y", "Momentaner Ort", "Animationstempo", "0,00 m"])):
        await b.open(PAGE_URL + "?lang=" + code)
        shown = await texts(b)
        for word in words:
            assert word in shown, f"lang={code}: {word!r} not among {shown}"
        assert await b.evaluate("document.documentElement.lang") == code
    await b.open(URL)
    shown = await texts(b)
    assert "Poloha y" in shown and "Okamžitá poloha" in shown, shown
    assert await b.evaluate("document.documentElement.lang") == "cs"



# The page's own texts (outside the program) in each language, Czech as ever.
PAGE_TEXTS = {
    "cs": {"title": TITLE, "full screen": "Na celou obrazovku", "cross": "Zavřít program", "commentary": "Mluvený komentář",
           "ended": ["Program skončil.", "Spustit znovu"], "update": ["K dispozici je nová verze.", "Načíst znovu"]},
    "uk": {"title": "Kinovra — Додавання рухів", "full screen": "На весь екран", "cross": "Закрити програму",
           "commentary": "Голосовий коментар",
           "ended": ["Програму завершено.", "Запустити знову"],
           "update": ["Доступна нова версія.", "Перезавантажити"]},
    "de": {"title": "Kinovra — Überlagerung von Bewegungen", "full screen": "Vollbild",
           "cross": "Programm schließen", "commentary": "Gesprochener Kommentar",
           "ended": ["Das Programm wurde beendet.", "Neu starten"],
           "update": ["Eine neue Version ist verfügbar.", "Neu laden"]},
}


async def page_texts_in_language(b):
    """The tab's title, the full-screen control's name, the offer of a new
    version and the ended page with its button in the address's language."""
    for code, want in PAGE_TEXTS.items():
        await b.open(PAGE_URL + "?lang=" + code)
        shown = await b.evaluate("[document.title, document.querySelector('.kv-full-screen').getAttribute('aria-label'),"
                                 " [...document.querySelectorAll('#kinovra-update p, #kinovra-update button')]"
                                 ".map(e => e.textContent)]")
        assert shown == [want["title"], want["full screen"], want["update"]], f"lang={code}: {shown}"
        await click_on(b, by_label(want["cross"]))
        await b.wait_for("!document.getElementById('kinovra-ended').hidden", f"the end message (lang={code})")
        ended = await b.evaluate("[...document.querySelectorAll('#kinovra-ended p, #kinovra-ended button')]"
                                 ".map(e => e.textContent)")
        assert ended == want["ended"], f"lang={code}: the ended page says {ended}"

async def language_switched_in_flight(b):
    """The backdrop's language control lists the languages by their own
    names; one picked while a flight runs changes every text at once, the
    page's own too, the flight flying on with the measurement panel as it
    was; the choice is kept in the address and on the device for the next
    visit."""
    try:
        await b.set_viewport(1366, 768)
        await focus_and_press(b, "Počáteční rychlost ve směru x", "ArrowRight", 20)  # 2 m/s
        await b.key("m")
        await b.wait_for(f"!!{BESIDE} && getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
        await click_on(b, by_text("Tabulka hodnot"))
        await click_on(b, by_text("Start"))
        await b.wait_for(f"{BESIDE}.querySelectorAll('[role=grid] .kv-table-row').length > 1", "rows in the table")
        control = BACKDROP_CONTROL.format("CS")
        assert await b.evaluate(f"{control}.getAttribute('aria-label')") == "Jazyk: Čeština"
        await click_on(b, control)
        listed = "[...document.querySelectorAll('.kv-window > .kv-panel .kv-button')].map(e => e.textContent)"
        await b.wait_for(f"{listed}.includes('Українська')", "the list of languages")
        names = await b.evaluate(f"{listed}.filter(t => ['Čeština', 'Українська', 'Slovenčina', 'English', 'Polski',"
                                 " 'Deutsch'].includes(t))")
        assert names == ["Čeština", "Українська", "Slovenčina", "English", "Polski", "Deutsch"], names
        await click_on(b, by_text("Українська"))
        await b.wait_for(f"!!{by_text('Координата y')}", "the panel's texts in Ukrainian")
        shown = await texts(b)
        for word in ("Координата y", "Миттєве положення", "Швидкість анімації", "Вимірювання"):
            assert word in shown, f"{word!r} not among {shown}"
        assert not [t for t in shown if t in ("Poloha y", "Okamžitá poloha", "Rychlost animace", "Měření")], shown
        assert await b.evaluate(f"!!{by_text('Пауза')} && !!{by_text('Таблиця значень')}"), "the buttons in Ukrainian"
        page = await b.evaluate("[document.documentElement.lang, document.title, "
                                f"{FULL_SCREEN}.getAttribute('aria-label'), localStorage.getItem('kinovra-language'),"
                                " new URLSearchParams(location.search).get('lang'),"
                                f" {BACKDROP_CONTROL.format('UK')}.getAttribute('aria-label')]")
        full = "На весь екран" if await b.evaluate("!!(document.fullscreenEnabled || document.webkitFullscreenEnabled)") \
            else page[2]
        assert page == ["uk", PAGE_TEXTS["uk"]["title"], full, "uk", "uk", "Мова: Українська"], page
        # Flying on, in Ukrainian units, with its rows kept.
        x = f"[...{MAIN_PANEL}.querySelectorAll('.kv-label')].find(e => e.textContent.startsWith('x = ')).textContent"
        first = await b.evaluate(x)
        await b.wait_for(f"{x} !== {first!r} && {x}.endsWith(' м')", "the flight going on")
        read = await b.evaluate(f"{LABEL_READ}([...{MAIN_PANEL}.querySelectorAll('.kv-label')]"
                                ".find(e => e.textContent.startsWith('x = ')))")
        assert read.startswith("Миттєва координата x"), f"the readout is read as {read!r}"
        await b.wait_for(f"getComputedStyle({BESIDE}).visibility !== 'hidden'"
                         f" && {BESIDE}.querySelectorAll('[role=grid] .kv-table-row').length > 1", "its table kept")
        # The next visit, its address naming none, in the language chosen.
        await b.open(PAGE_URL)
        await b.wait_for(f"!!{by_text('Координата y')}", "the language kept for the next visit")
    finally:
        await b.evaluate("(localStorage.removeItem('kinovra-language'), true)")
        await b.set_viewport(800, 600)
        await b.open(URL)
# Every text of each window shown (the panel, Měření, the list of keys) as
# its element lays it out: [text, element's box, text's rendered box] in CSS
# pixels, and the CSS pixels per designed pixel.
SHOWN_TEXTS = """(() => {
    const windows = [...document.querySelectorAll('.kv-panel')].filter(w => getComputedStyle(w).visibility !== 'hidden');
    const box = r => [r.left, r.top, r.right, r.bottom];
    return [document.querySelector('.kv-panel').getBoundingClientRect().width / 800, windows.map(w =>
        [...w.children].filter(e => e.matches('.kv-label, .kv-button, .kv-check') && e.textContent.trim()
                                    && getComputedStyle(e).visibility !== 'hidden')
        .map(e => { const range = document.createRange();
                    range.selectNodeContents(e.matches('.kv-check') ? e.querySelector('span') : e);
                    return [e.textContent, box(e.getBoundingClientRect()), box(range.getBoundingClientRect())]; }))];
})()"""


async def texts_fit(b, language):
    """In a language longer than Czech, at the designed size (with Měření
    beside the panel) and fitted to 1920 × 1080, with the list of keys and
    Měření open: each text drawn
    within its element's box, and none over another (but a subscript of one
    character, which completes its heading's symbol as designed)."""
    try:
        for width, height in ((1164, 600), (1920, 1080)):
            await b.set_viewport(width, height)
            await b.open(PAGE_URL + "?lang=" + language)
            await b.wait_for("document.querySelectorAll('.kv-panel .kv-label').length > 20", "the panel")
            await b.evaluate("(document.activeElement && document.activeElement.blur(), true)")
            await b.key("m")
            await b.wait_for(f"!!{BESIDE} && getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
            await b.key("?")
            await b.wait_for("document.querySelectorAll('.kv-panel').length > 2 && [...document.querySelectorAll("
                             "'.kv-panel')].every(w => getComputedStyle(w).visibility !== 'hidden')", "? to list the keys")
            await next_frame(b)
            f, windows = await b.evaluate(SHOWN_TEXTS)
            assert len(windows) == 3, f"{len(windows)} windows shown"
            slack = 1.5 * max(f, 1)  # a line box rounded to whole px, a glyph's edge
            for shown in windows:
                for text, outer, ink in shown:
                    inside = (ink[0] >= outer[0] - slack and ink[1] >= outer[1] - slack
                              and ink[2] <= outer[2] + slack and ink[3] <= outer[3] + slack)
                    assert inside, f"{language} {width} × {height}: {text!r} drawn at {ink} beyond its box {outer}"
                for i, (a, _, ra) in enumerate(shown):
                    for c, _, rc in shown[i + 1:]:
                        apart = (ra[2] <= rc[0] + slack or rc[2] <= ra[0] + slack
                                 or ra[3] <= rc[1] + slack or rc[3] <= ra[1] + slack)
                        assert apart or len(a) == 1 or len(c) == 1, \
                            f"{language} {width} × {height}: {a!r} at {ra} over {c!r} at {rc}"
    finally:
        await b.set_viewport(800, 600)


async def ukrainian_texts_fit(b):
    await texts_fit(b, "uk")


async def made_up_texts_fit(b):
    """The tests' made-up language, 40 % longer, set before the page's scripts."""
    await with_script(b, "window.kvPseudoLanguage = true;", lambda: texts_fit(b, "cs"))


SCENARIO = [start_up, tab_order, slider_keys, slider_pointer, slider_look, paced_run, pause_resume_reset,
            three_colours_and_the_wipe, commentary_plays, commentary_in_language, keys_move_the_focus_on, readouts_read_with_values,
            the_cross_ends_the_program,
            read_at_any_fit, keys_and_marks, measurement_panel, stops_at_the_edge, colour_blind_palette,
            colour_cells_in_the_table, table_to_a_spreadsheet,
            keys_listed, wide_numbers_whole, laid_out_for_the_window, measurement_by_finger, chosen_language,
            page_texts_in_language, language_switched_in_flight, ukrainian_texts_fit]


# ---- Chromium: what one engine suffices to show.

async def run_against_the_desktop(b):
    """The desktop's fixed scenario, its ticks counted on the page's virtual
    clock: the plot as the desktop shows it after 1, 50 and 200 ticks, and
    with the time marks."""
    await focus_and_press(b, "Počáteční poloha x", "ArrowLeft", 30)
    await focus_and_press(b, "Počáteční rychlost ve směru x", "ArrowRight", 40)
    await focus_and_press(b, "Počáteční rychlost ve směru y", "ArrowUp", 40)
    await focus_and_press(b, "Zrychlení ve směru y", "ArrowDown", 20)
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
    # The flight's time marks, the top of it at its last tick, as the desktop
    # draws them; off again, as before.
    await b.key("t")
    await compare_plot(b, "06_paused_marks")
    await b.key("t")
    await compare_plot(b, "05_tick_200")


async def rows_on_virtual_clock(b, count, wanted):
    """Chromium's virtual clock run until the table counts the rows wanted, a
    row a tick, then Pauza and the clock let go. The clock is given the time of
    the ticks still to come until all have come: a loaded machine may drop a
    tick's slot now and then."""
    made = 0
    while made < wanted:
        since = len(b.events)
        await b.send("Emulation.setVirtualTimePolicy", policy="advance", budget=(wanted - made) * 15.625 + 7)
        await b.wait_event("Emulation.virtualTimeBudgetExpired", since, patience=900)
        made = await b.evaluate(count)
    await b.evaluate(f"{by_text('Pauza')}.click()")
    await b.send("Emulation.setVirtualTimePolicy", policy="advance")


async def an_hour_in_the_table(b):
    """A flight left going for an hour at speed 2 with the table shown, on
    the virtual clock: a row a tick, the newest in view, only the rows in
    view made, the page's memory within a few MB, and Pauza still answering."""
    await focus_and_press(b, "Rychlost animace", "ArrowRight", 1)
    await b.key("m")
    await b.wait_for(f"getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
    await click_on(b, by_text("Tabulka hodnot"))
    grid = f"{BESIDE}.querySelector('[role=grid]')"
    memory = "(HEAP8.buffer.byteLength + (performance.memory ? performance.memory.usedJSHeapSize : 0))"
    await b.send("Emulation.setVirtualTimePolicy", policy="pause")
    await b.evaluate(f"{by_text('Start')}.click()")
    before = await b.evaluate(memory)
    count = f"(+{grid}.getAttribute('aria-rowcount') - 1)"
    await rows_on_virtual_clock(b, count, 36_000)
    made = await b.evaluate(count)
    assert made == 36_000, f"{made} rows after 36,000 ticks"
    rows = f"[...{grid}.querySelectorAll('.kv-table-rows [role=row]')]"
    await b.wait_for(f"{rows}.length > 0 && {rows}.at(-1).children[1].textContent === '3599.90'", "the newest row in view")
    made = await b.evaluate(f"{grid}.querySelectorAll('[role=row]').length")
    assert made <= 25, f"{made} rows made for a view of about 20"
    grown = (await b.evaluate(memory) - before) / 2**20
    print(f"an hour of rows on the page: memory grown by {grown:.1f} MiB", flush=True)
    assert grown < 8, f"memory grown by {grown:.1f} MiB"
    await b.wait_for(f"!!{by_text('Pokračovat')}", "Pauza answered")
    # Wiped by a fourth flight while scrolled to the top: the new rows followed.
    await b.evaluate(f"({grid}.scrollTop = 0, true)")
    for flight in (2, 3, 4):
        await b.evaluate(f"{by_text('Znovu')}.click()")
        await b.evaluate(f"{by_text('Start')}.click()")
        if flight < 4:
            await b.evaluate(f"{by_text('Pauza')}.click()")
    await b.wait_for(f"{count} > 40", "the fourth flight's rows")
    await b.evaluate(f"{by_text('Pauza')}.click()")
    await b.wait_for(f"{rows}.length > 0 && +{rows}.at(-1).getAttribute('aria-rowindex') === {count} + 1"
                     f" && {grid}.scrollTop > 0", "the wiped table following the new flight")


async def a_long_flight_whole(b):
    """Every slider at an end (x's up, y's down) at speed 2, the flight left
    going to 10,000 s on the virtual clock with the table shown: each cell's
    text whole and apart from its neighbours; then the graphs' numbers whole
    on the panel, clear of the graphs and of each other, large ones with a
    power of ten."""
    for name, key in (("Počáteční poloha x", "ArrowRight"), ("Počáteční rychlost ve směru x", "ArrowRight"),
                      ("Zrychlení ve směru x", "ArrowRight"), ("Počáteční poloha y", "ArrowDown"),
                      ("Počáteční rychlost ve směru y", "ArrowDown"), ("Zrychlení ve směru y", "ArrowDown")):
        await focus_and_press(b, name, key, 50)
    await focus_and_press(b, "Rychlost animace", "ArrowRight", 1)
    await b.key("m")
    await b.wait_for(f"getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
    await click_on(b, by_text("Tabulka hodnot"))
    grid = f"{BESIDE}.querySelector('[role=grid]')"
    count = f"(+{grid}.getAttribute('aria-rowcount') - 1)"
    await b.send("Emulation.setVirtualTimePolicy", policy="pause")
    await b.evaluate(f"{by_text('Start')}.click()")
    await rows_on_virtual_clock(b, count, 100_000)
    rows = f"[...{grid}.querySelectorAll('.kv-table-rows [role=row]')]"
    await b.wait_for(f"{rows}.length > 0 && +{rows}.at(-1).children[1].textContent > 9999",
                     "the newest row, at 10,000 s, in view")
    await next_frame(b)
    faults = await b.evaluate(f"{CELLS_APART}({grid})")
    assert not faults, faults[:5]
    await click_on(b, by_text("Grafy"))
    await b.wait_for(f"getComputedStyle({grid}).visibility === 'hidden'", "Grafy to show the graphs")
    numbers, faults = await b.evaluate(NUMBERS_APART)
    assert not faults, faults[:5]
    assert "3\u00b710\u2078" in numbers and "\u22123\u00b710\u2078" in numbers, numbers  # x and y at 2.5·10⁸ m


async def canvas_region(b, canvas_js, x, y, w, h):
    """Rows of (r, g, b, a) of a canvas's device pixels."""
    await next_frame(b)
    data = await b.evaluate(f"(() => {{ const d = {canvas_js}.getContext('2d').getImageData({x}, {y}, {w}, {h}).data;"
                            " let s = ''; for (let i = 0; i < d.length; i += 8192)"
                            " s += String.fromCharCode.apply(null, d.subarray(i, i + 8192)); return btoa(s); })()")
    import base64
    raw = base64.b64decode(data)
    return [[tuple(raw[(j * w + i) * 4:(j * w + i) * 4 + 4]) for i in range(w)] for j in range(h)]


async def screen_over(b, canvas_js, x, y, w, h, dpr):
    """Rows of (r, g, b) of what the screen shows over a canvas's device pixels."""
    left, top = await b.evaluate(f"(() => {{ const r = {canvas_js}.getBoundingClientRect(); return [r.left, r.top]; }})()")
    shot = await b.region(left + x / dpr, top + y / dpr, w / dpr, h / dpr)
    assert len(shot) == h and len(shot[0]) == w, f"screenshot {len(shot[0])}x{len(shot)}, want {w}x{h}"
    return shot


async def sharp_at_the_scale(b, s, dpr):
    """A flight along x from (-4 m, 2 m) at 3 m/s with the components' arrow,
    paused, then reset: what the screen shows is the rasteriser's device
    pixels one for one, lines of one designed width one width everywhere, in
    the designed colours only. s: device pixels per designed pixel."""
    for slider, key, times in (("Počáteční poloha y", "ArrowUp", 20), ("Počáteční poloha x", "ArrowLeft", 40),
                               ("Počáteční rychlost ve směru x", "ArrowRight", 30)):
        await focus_and_press(b, slider, key, times)
    await click_on(b, "document.querySelectorAll('.kv-check input')[1]")
    await click_on(b, by_text("Start"))
    await b.wait_for(f"(() => {{ const p = document.querySelector('.kv-panel').getBoundingClientRect();"
                     f" return ({MARKER}.getBoundingClientRect().left - p.left) * 800 / p.width > 560; }})()",
                     "the body to fly 210 px")
    await click_on(b, by_text("Pauza"))
    await b.wait_for(f"!!{by_text('Pokračovat')}", "the run to pause")

    size = device(300 * s)
    drawn = await canvas_region(b, OVERLAY_CANVAS, 0, 0, size, size)
    rows = [y for y in range(size) if any(p[3] for p in drawn[y])]
    columns = [x for x in range(size) if any(drawn[y][x][3] for y in rows)]
    x0, y0, x1, y1 = columns[0], rows[0], columns[-1] + 1, rows[-1] + 1
    shown = await screen_over(b, OVERLAY_CANVAS, x0, y0, x1 - x0, y1 - y0, dpr)
    wrong = [(x0 + i, y0 + j) for j, row in enumerate(shown) for i, colour in enumerate(row)
             if drawn[y0 + j][x0 + i][3] and colour != drawn[y0 + j][x0 + i][:3]]
    assert not wrong, f"scale {s}: {len(wrong)} overlay pixels not as drawn, e.g. {wrong[:3]}"
    centre = size // 2
    shaft = [sum(1 for y in range(y0, y1) if drawn[y][x][:3] == (0, 0, 255))
             for x in range(centre + 2, centre + device(25 * s))]
    assert set(shaft) == {wide(2, s)}, f"scale {s}: shaft widths {sorted(set(shaft))}"

    await click_on(b, by_text("Znovu"))
    x0, y0, w, h = device(280 * s), device(180 * s), device(190 * s), device(120 * s)
    drawn = await canvas_region(b, PLOT_CANVAS, x0, y0, w, h)
    shown = await screen_over(b, PLOT_CANVAS, x0, y0, w, h, dpr)
    boxes = await shown_boxes(b)

    def on_text(i, j):
        px, py = PLOT[0] + (x0 + i) / s, PLOT[1] + (y0 + j) / s
        return any(l - 1 <= px < r + 1 and t - 1 <= py < bo + 1 for l, t, r, bo in boxes)
    wrong = [(x0 + i, y0 + j) for j in range(h) for i in range(w) if shown[j][i] != drawn[j][i][:3] and not on_text(i, j)]
    assert not wrong, f"scale {s}: {len(wrong)} plot pixels not as drawn, e.g. {wrong[:3]}"
    others = {shown[j][i] for j in range(h) for i in range(w) if not on_text(i, j)} - DESIGNED
    assert not others, f"scale {s}: colours not designed: {sorted(others)[:5]}"
    for designed_x in (300, 315, 360, 380, 400, 420, 440):
        i = device(designed_x * s) - x0
        column = [shown[j][i] for j in range(h)]
        assert column.count(BLACK) == wide(2, s), f"scale {s}: x axis at {designed_x}"
        assert column.count((0xFF, 0x99, 0)) == wide(4, s), f"scale {s}: trail at {designed_x}"
    for designed_y in (185, 190, 195, 200, 215, 225, 235):
        j = device(designed_y * s) - y0
        across = sum(1 for i in range(w) if shown[j][i] == BLACK and not on_text(i, j))
        assert across == wide(2, s), f"scale {s}: y axis at {designed_y}: {across}"


async def at_every_scale(b):
    """Screens of the common densities (1366 × 768 and 1080p whiteboards at
    their fits, tablets, Chromebooks, phones), the window at the designed size."""
    try:
        for s in (1.25, 1.28, 1.5, 1.8, 2, 2.25, 3):
            await b.set_viewport(800, 600, s)
            await b.open(URL)
            await sharp_at_the_scale(b, s, s)
    finally:
        await b.set_viewport(800, 600)


# The widest band of the backdrop's controls beside the panel, in CSS
# pixels: three fingers' widths across and their margins.
BAND = 80


async def window_sizes(b):
    """The whole panel at the largest size the window holds beside a band of
    the backdrop's controls, from a phone to a whiteboard; laid out again
    when the window changes, as a tablet turns; the plot sharp at the scale."""
    sizes = [(390, 844), (768, 1024), (1024, 768), (1366, 768), (1920, 1080), (800, 600)]
    try:
        for width, height in sizes:
            await b.set_viewport(width, height, 1, mobile=width < 800)
            await b.open(URL)
            for w, h in ((width, height), (height, width)):
                if (w, h) != (width, height):
                    await b.set_viewport(w, h, 1, mobile=w < 800)  # turned, not loaded again
                box = (f"(() => {{ const r = {MAIN_PANEL}.getBoundingClientRect();"
                       " return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight]; })()")
                try:
                    await b.wait_for(f"(([l, t, r, bo, w, h]) => w === {w} && h === {h} && l >= -0.5 && t >= -0.5"
                                     f" && r <= w + 0.5 && bo <= h + 0.5 && Math.min(w - r + l, h - bo + t) <= {BAND} + 0.5)"
                                     f"({box})", f"the panel as large as {w} × {h} holds")
                except Failure as e:
                    raise AssertionError(f"{e}: the panel at {await b.evaluate(box)}") from e
                box = await b.evaluate(box)
                fit = await scale(b)
                assert abs(box[2] - box[0] - 800 * fit) < 1 and abs(box[3] - box[1] - 600 * fit) < 1, \
                    f"{w} × {h}: panel of {box[2] - box[0]} × {box[3] - box[1]} at the scale {fit}"
                canvas = await b.evaluate(f"[{PLOT_CANVAS}.width, {PLOT_CANVAS}.height]")
                assert canvas == [device(690 * fit), device(500 * fit)], f"{w} × {h}: plot canvas {canvas}"
        await b.set_viewport(1366, 768)
        await b.open(URL)
        await sharp_at_the_scale(b, 1.28, 1)
    finally:
        await b.set_viewport(800, 600)


async def fingers(b):
    """Touch: a tap clicks, a drag moves a thumb, a tap beside it pages; every
    control a finger operates takes touches over 34 designed pixels each way,
    and its area reaches no other control; the hover button plays on a tap."""
    await b.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    try:
        await b.open(URL)
        areas = await b.evaluate("""[...document.querySelectorAll('.kv-operable')]
            .filter(e => getComputedStyle(e).visibility !== 'hidden').map(e => {
            const r = e.getBoundingClientRect(), h = e.kvHit || {left: 0, top: 0, right: 0, bottom: 0};
            const f = document.querySelector('.kv-panel').getBoundingClientRect().width / 800;
            const a = [r.left + h.left * f, r.top + h.top * f, r.right - h.right * f, r.bottom - h.bottom * f];
            const hits = [[a[0] + 1, a[1] + 1], [a[2] - 1, a[1] + 1], [a[0] + 1, a[3] - 1], [a[2] - 1, a[3] - 1]]
                .map(([x, y]) => { const t = document.elementFromPoint(x, y); return !!t && (t === e || e.contains(t)); });
            return [e.getAttribute('aria-label') || e.textContent, (a[2] - a[0]) / f, (a[3] - a[1]) / f, hits];
        })""")
        small = [a for a in areas if a[1] < 34 - 1e-6 or a[2] < 34 - 1e-6 or not all(a[3])]
        # The panel's fourteen and the backdrop's Měření, "?" and the language.
        assert len(areas) == 17 and not small, f"{len(areas)} touch areas; too small or covered: {small}"

        x, y = await point(b, by_text("Start"))
        await b.pointer([("move", x, y - 14), ("down",), ("up",)], "touch")  # near its edge, on its area
        await b.wait_for("[...document.querySelectorAll('.kv-label')].some(e => e.textContent.startsWith('x = '))",
                         "a tap on Start to start a run")
        await b.pointer([("move", *(await point(b, by_text("Znovu")))), ("down",), ("up",)], "touch")
        slider = "Počáteční rychlost ve směru x"
        x, y = await thumb_at(b, slider)
        await b.pointer([("move", x + 30, y), ("down",), ("up",)], "touch")
        assert await value(b, slider) == 0.2, f"a tap beside the thumb gave {await value(b, slider)}, want 0.2"
        x, y = await thumb_at(b, slider)
        await b.drag(x, y, x + 29.5, y, kind="touch")
        assert await value(b, slider) == 2.7, f"a drag by a finger gave {await value(b, slider)}, want 2.7"
        assert await b.evaluate("getComputedStyle(document.querySelector('.kv-slider')).touchAction") == "none", \
            "a drag on a slider may scroll or zoom the page"
        await commentary_by_finger(b)
    finally:
        await b.send("Emulation.setTouchEmulationEnabled", enabled=False)


async def commentary_by_finger(b):
    await b.evaluate("(Module.kvAudioTap = c => (window.kvTap = window.kvTap || c.createAnalyser()), true)")
    await b.pointer([("move", *(await point(b, by_label("Mluvený komentář")))), ("down",), ("up",)], "touch")
    await b.wait_for("(() => { if (!window.kvTap) return false; const d = new Float32Array(2048);"
                     " window.kvTap.getFloatTimeDomainData(d); return d.some(v => Math.abs(v) > 0.01); })()",
                     "the commentary after a tap")


async def with_script(b, source, check):
    """A check on pages that run source before their own scripts."""
    added = await b.send("Page.addScriptToEvaluateOnNewDocument", source=source)
    try:
        await check()
    finally:
        await b.send("Page.removeScriptToEvaluateOnNewDocument", identifier=added["identifier"])


async def language_c(b):
    """A machine whose language is C: the page starts, with the decimal point."""
    async def check():
        await b.open(URL)
        assert await b.evaluate("navigator.language") == "C"
        assert "0.00 m" in await texts(b), await texts(b)
        await focus_and_press(b, "Počáteční poloha x", "ArrowRight", 15)
        assert "1.50 m" in await texts(b), await texts(b)
    await with_script(b, "Object.defineProperty(Navigator.prototype, 'language', {get: () => 'C'});", check)


async def browser_language(b):
    """Without lang=, the first of the browser's languages the catalogue has;
    an unknown lang= is said, and the texts stay Czech."""
    async def preferred():
        await b.open(PAGE_URL)
        assert "Położenie y" in await texts(b), await texts(b)
        assert await b.evaluate("document.documentElement.lang") == "pl"
    await with_script(b, "Object.defineProperty(Navigator.prototype, 'languages', {get: () => ['fr-FR', 'pl-PL', 'en']});",
                      preferred)

    async def unknown():
        await b.open(PAGE_URL + "?lang=xx")
        await b.wait_for("!!window.kvWarned", "the note on the unknown language")
        note = await b.evaluate("window.kvWarned")
        assert "Neznámý jazyk „xx“" in note and "cs, uk, sk, en, pl, de" in note, note
        assert "Poloha y" in await texts(b)
    await with_script(b, "window.alert = (text) => { window.kvWarned = String(text); };", unknown)


# The message, its cause's beginning (the cause is the browser's), the button.
FAILED_START = {
    "cs": ["Ukázku se nepodařilo spustit.", "Příčina: ", "Zkusit znovu"],
    "uk": ["Не вдалося запустити демонстрацію.", "Причина: ", "Спробувати знову"],
    "de": ["Die Demonstration konnte nicht gestartet werden.", "Ursache: ",
           "Erneut versuchen"],
}


# An address's lang= and the browser's languages, and the language they
# choose; the words of the panel's in each.
LANGUAGE_CHOICES = [("?lang=de", ["uk"], "de"), ("?lang=EN-gb", ["pl"], "en"), ("?lang=xx", ["pl"], "cs"),
                    ("?lang=", ["pl"], "cs"), ("", ["fr-FR", "pl-PL", "en"], "pl"), ("", ["sk_SK.UTF-8"], "sk"),
                    ("", ["UK"], "uk"), ("", ["fr", "es-ES"], "cs")]
ANIMATION_SPEED = {"cs": "Rychlost animace", "uk": "Швидкість анімації", "sk": "Rýchlosť animácie",
                   "en": "Animation speed", "pl": "Tempo animacji", "de": "Animationstempo"}


async def one_language_rule(b):
    """The page's script, which speaks before the program can (a start that
    fails), chooses the language as the program does."""
    for search, preferred, want in LANGUAGE_CHOICES:
        async def check():
            await b.open(PAGE_URL + search)
            chosen = await b.evaluate("[kvLanguage(location.search, navigator.languages), document.documentElement.lang]")
            shown = await texts(b)
            assert chosen == [want, want] and ANIMATION_SPEED[want] in shown, \
                f"{search!r} {preferred}: the page's script {chosen[0]}, the program {chosen[1]}, showing {shown}"
        await with_script(b, f"Object.defineProperty(Navigator.prototype, 'languages', {{get: () => {preferred!r}}});"
                             " window.alert = () => {};", check)


async def failed_start_is_told(b):
    """A start that fails leaves no black page: a message with the cause, in
    the language the address names, as the program would have chosen it."""
    async def check():
        for code, want in FAILED_START.items():
            await b.open(PAGE_URL + "?lang=" + code)
            message = await b.evaluate("(() => { const e = document.getElementById('kinovra-error');"
                                       " return e.hidden ? null : [...e.children].map(c => c.textContent); })()")
            assert message and [message[0], message[1][:len(want[1])], message[2]] == want \
                and "zkouška: bez WebAssembly" in message[1], f"lang={code}: the page says {message!r}"
            assert await b.evaluate("document.documentElement.lang") == code
            assert any("zkouška" in e for e in await b.errors()), "the failure is not in the console"
    await with_script(b, "WebAssembly.instantiate = () => Promise.reject(new Error('zkouška: bez WebAssembly'));"
                         " WebAssembly.instantiateStreaming = WebAssembly.instantiate;", check)
    await b.open(URL)  # and without the failure, no errors


async def full_screen(b):
    """The full-screen control puts the page in full screen and back, named
    for what it does."""
    try:
        await b.set_viewport(1366, 768)
        await b.open(URL)
        control = FULL_SCREEN
        assert await b.evaluate(f"{control}.getAttribute('aria-label')") == "Na celou obrazovku"
        await click_on(b, control)
        await b.wait_for("!!document.fullscreenElement", "full screen")
        await b.wait_for(f"{control}.getAttribute('aria-label') === 'Zrušit celou obrazovku'", "the control's new name")
        await click_on(b, control)
        await b.wait_for("!document.fullscreenElement", "the end of full screen")
    finally:
        await b.set_viewport(800, 600)


async def focus_ring(b):
    """A focus ring shows for keyboard focus only."""
    await click_on(b, by_text("Znovu"))
    assert await b.evaluate("document.activeElement.textContent") == "Znovu"
    assert not await b.evaluate("document.activeElement.matches(':focus-visible')"), "a ring after a click"
    await b.key("Tab")
    assert await b.evaluate("document.activeElement.matches(':focus-visible')"), "no ring after Tab"
    ring = await b.evaluate("getComputedStyle(document.activeElement).outlineStyle")
    assert ring != "none", "a keyboard focus without a ring"


def serve(folder):
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    handler.log_message = lambda *a: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


async def installable_and_offline(b):
    """Served over HTTP: an app with a Czech name and the icons browsers ask
    for, kept by a service worker, that starts again with the network gone."""
    server = serve(os.path.dirname(PAGE))
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html?lang=cs"
    try:
        await b.open(url)
        await start_up(b)
        manifest = await b.evaluate("fetch(document.querySelector('link[rel=manifest]').href).then(r => r.json())")
        assert manifest["name"] == TITLE and manifest["lang"] == "cs" and manifest["display"] == "fullscreen", manifest
        sizes = {i["sizes"] for i in manifest["icons"]}
        assert {"192x192", "512x512"} <= sizes, f"icons {sizes}"
        for icon in manifest["icons"]:
            got = await b.evaluate(f"fetch('{icon['src']}').then(r => r.blob()).then(createImageBitmap)"
                                   ".then(i => i.width + 'x' + i.height)")
            assert got == icon["sizes"], f"{icon['src']} is {got}"
        await b.wait_for("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
                         "the service worker to keep the page")
        await b.send("Network.enable")
        await b.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                     uploadThroughput=-1)
        try:
            await b.open(url)
            await start_up(b)
        finally:
            await b.send("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                         uploadThroughput=-1)
            await b.send("Network.disable")
    finally:
        server.shutdown()


async def installable_in_language(b):
    """The app installed from a page in another language bears that
    language's name and starts in it, and keeps that language's commentary
    to play offline."""
    server = serve(os.path.dirname(PAGE))
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html?lang=uk"
    try:
        await b.open(url)
        manifest = await b.evaluate("fetch(document.querySelector('link[rel=manifest]').href).then(r => r.json())")
        want = ["Kinovra — Додавання рухів", "Інтерактивна демонстрація додавання двох рівноприскорених рухів", "uk",
                "./index.html?lang=uk"]
        assert [manifest[k] for k in ("name", "description", "lang", "start_url")] == want, manifest
        await b.wait_for("navigator.serviceWorker.ready.then(() => caches.keys()).then(k => caches.open(k[0]))"
                         ".then(c => c.match('manifest.uk.webmanifest')).then(r => !!r)", "the manifest kept offline")
        await b.wait_for("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
                         "the service worker to keep the page")
        # Installed, as the browser tells the page: the app keeps its
        # language's commentary alone, not played yet, and plays it offline.
        await b.evaluate("(window.dispatchEvent(new Event('appinstalled')), true)")
        await b.wait_for("caches.keys().then(k => caches.open(k[0])).then(c => c.keys())"
                         ".then(r => r.map(q => q.url.split('/').pop()).filter(n => n.endsWith('.mp3')).join())"
                         ".then(k => k === 'commentary-uk.mp3')", "the Ukrainian commentary kept")
        await b.send("Network.enable")
        await b.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                     uploadThroughput=-1)
        try:
            await b.open(url)
            await b.evaluate("(Module.kvAudioTap = c => (window.kvTap = window.kvTap || c.createAnalyser()), true)")
            await click_on(b, by_label(PAGE_TEXTS["uk"]["commentary"]))
            await b.wait_for(SIGNAL, "the Ukrainian commentary offline")
        finally:
            await b.send("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                         uploadThroughput=-1)
            await b.send("Network.disable")
    finally:
        server.shutdown()


async def without_scripts(b):
    """A browser that runs no scripts is told why nothing shows, in every
    language as the page cannot know which: Czech first, each marked with
    its language for a screen reader's voice."""
    try:
        await b.send("Emulation.setScriptExecutionDisabled", value=True)
        await b.navigate(PAGE_URL + "?lang=de")
        await b.wait_for("document.readyState === 'complete'", "the page without scripts")
        lines = await b.evaluate("[...document.querySelectorAll('noscript p')].filter(p => p.getClientRects().length)"
                                 ".map(p => [p.lang, p.textContent])")
        assert lines[0] == ["", "Kinovra potřebuje JavaScript."] and ["de", "Kinovra benötigt JavaScript."] in lines \
            and ["uk", "Kinovra потребує JavaScript."] in lines, f"the page says {lines}"
    finally:
        await b.send("Emulation.setScriptExecutionDisabled", value=False)
        await b.open(URL)


def light_on_the_network():
    """A first visit fetches the page's folder but the commentary in the
    languages other than Czech, which a visit fetches only when it plays it,
    its own language's alone (commentary_in_language)."""
    folder = os.path.dirname(PAGE)
    sizes = {f: os.path.getsize(os.path.join(folder, f)) for f in os.listdir(folder)}
    recordings = {f: n for f, n in sizes.items() if re.fullmatch(r"commentary-[a-z]+\.mp3", f)}
    first = sum(sizes.values()) - sum(recordings.values())
    print(f"  the page's folder: {sum(sizes.values())} bytes; a first visit: {first} bytes,"
          f" and when it plays the commentary in another language {max(recordings.values())} bytes at most")
    assert len(recordings) == 5, f"the commentary in other languages: {sorted(recordings)}"
    assert first <= 1_000_000, f"a first visit fetches {first} bytes"


def czech_worded_otherwise(code):
    """The Czech texts of the catalogue that the language words otherwise."""
    import polib  # Debian's, as the build's
    po = polib.pofile(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po", code + ".po"))
    return {e.msgid for e in po if not e.msgctxt and not e.msgid_plural and e.msgstr and e.msgstr != e.msgid}


async def no_czech_left(b):
    """In each other language, with the measurement panel and the list of
    keys open, no text shown or named for a screen reader is a Czech one that
    the language words otherwise."""
    shown = ("[...document.querySelectorAll('.kv-window *')].filter(e => e.getClientRects().length"
             " && getComputedStyle(e).visibility !== 'hidden').flatMap(e => [e.getAttribute('aria-label'),"
             " e.getAttribute('aria-description'), e.title,"
             " [...e.childNodes].filter(n => n.nodeType === 3).map(n => n.textContent).join('')])"
             ".filter(t => t).map(t => t.trim())")
    try:
        await b.set_viewport(1366, 768)
        for code in ("uk", "sk", "en", "pl", "de"):
            await b.open(PAGE_URL + "?lang=" + code)
            await b.key("m")
            await b.wait_for(f"!!{BESIDE} && getComputedStyle({BESIDE}).visibility !== 'hidden'", "M to open Měření")
            await b.key("?")
            await b.wait_for(f"[...document.querySelectorAll('.kv-panel')].filter(p => getComputedStyle(p).visibility"
                             " !== 'hidden').length >= 3", "? to list the keys")
            texts_shown = await b.evaluate(shown)
            left = sorted(set(texts_shown) & czech_worded_otherwise(code))
            assert not left and len(texts_shown) > 60, f"lang={code}: Czech left: {left}"
    finally:
        await b.set_viewport(800, 600)


EXTRAS = [no_czech_left, made_up_texts_fit, at_every_scale, window_sizes, fingers, language_c, browser_language, one_language_rule,
          failed_start_is_told, without_scripts, full_screen, focus_ring, installable_and_offline,
          installable_in_language]


async def run(engine, checks):
    failed = 0
    async with engine() as b:
        for check in checks:
            try:
                await b.open(URL)
                await check(b)
                await no_errors(b)
                print(f"PASS {engine.name} {check.__name__}", flush=True)
            except (AssertionError, Failure) as e:
                failed += 1
                print(f"FAIL {engine.name} {check.__name__}: {e}", flush=True)
                traceback.print_exc()
                if b.output_tail():
                    print(f"{engine.name}'s own output, its end:\n{b.output_tail()}", flush=True)
    return failed


async def main():
    engine = ENGINES[ENGINE]
    failed = await run(engine, SCENARIO + (EXTRAS if ENGINE == "chromium" else []))
    if ENGINE == "chromium":
        # On its own browser: its virtual clock stays with the page.
        failed += await run(engine, [run_against_the_desktop])
        failed += await run(engine, [an_hour_in_the_table])
        failed += await run(engine, [a_long_flight_whole])
        try:
            light_on_the_network()
            print("PASS light_on_the_network")
        except AssertionError as e:
            failed += 1
            print(f"FAIL light_on_the_network: {e}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
