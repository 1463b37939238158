#!/usr/bin/env python3
"""A pupil's flight in WebKit, again and again, each in a fresh browser
session: the y start velocity up, the y acceleration down, the x start
position left, the x start velocity right (keys on the focused sliders),
both arrow check boxes on, Start, ten seconds of flight, Pauza. Prints how
many flights ended with the page's process gone, with the end of
WebKitWebDriver's and MiniBrowser's output for each.

A variant changes one thing the page does before the flight (page script
patched from outside), to find by elimination what a crash needs.
usage: webkit_flights.py [--flights N] [--seconds S] [--variant NAME]
                         [--expect-none] [build-web/site/index.html]
--expect-none: exit 1 if any flight crashed (the test command's use)."""
import argparse
import asyncio
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drivers import MARKER, Failure, WebKit, by_text, set_flight  # noqa: E402

here = os.path.dirname(os.path.abspath(__file__))
DEFAULT_PAGE = os.path.join(here, "..", "..", "build-web", "site", "index.html")
CRASHED = ("page crash", "WebProcess CRASHED", "session deleted")


def puts_only(condition):
    """A script that lets a canvas be put on only where condition holds."""
    return ("(() => { const put = CanvasRenderingContext2D.prototype.putImageData;"
            " CanvasRenderingContext2D.prototype.putImageData = function (...a) {"
            f" if ({condition}) put.apply(this, a); }}; }})();")


# Animation frames run at once: what waits for the next frame happens now.
AT_TICKS = "window.requestAnimationFrame = f => (f(performance.now()), 0);"
# Accelerated canvases: the page's canvas context asked for without options
# (an edit of the page's text, since the page asks before a script can run).
ACCELERATED = ('getContext("2d",{willReadFrequently:true})', 'getContext("2d")')

# Each variant: what it leaves out or does otherwise, as a script run on the
# page before the flight.
VARIANTS = {
    "as-is": "",
    # No arrows: the overlay stays empty.
    "no-arrows": None,  # handled in the flight: the check boxes stay off
    # Canvases never drawn on.
    "no-put": "CanvasRenderingContext2D.prototype.putImageData = function () {};",
    # Pictures put from a copy of the program's pixels, not from a view of its memory.
    "copy-pixels": "(() => { const Plain = ImageData; window.ImageData = function (data, w, h) {"
                   " return new Plain(new Uint8ClampedArray(data), w, h); }; })();",
    # Only the plot drawn on; the overlay's canvas never.
    "plot-only": puts_only("!this.canvas.classList.contains('kv-overlay')"),
    # Only the overlay drawn on; the plot's canvas never.
    "overlay-only": puts_only("this.canvas.classList.contains('kv-overlay')"),
    # The arrows drawn, but their overlay left where it is.
    "overlay-still": "(() => { const s = document.createElement('style');"
                     " s.textContent = '.kv-overlay { transform: none !important }';"
                     " document.head.appendChild(s); })();",
    # Canvases without pixelated scaling (they are shown at their own size).
    "smooth": "(() => { const s = document.createElement('style');"
              " s.textContent = '.kv-image canvas, .kv-overlay { image-rendering: auto !important }';"
              " document.head.appendChild(s); })();",
    # The timer's ticks run in the browser's animation frames.
    "in-frames": "(() => { const later = window.setTimeout; window.setTimeout = function (f, ms, ...a) {"
                 " return later(() => requestAnimationFrame(() => f(...a)), ms); }; })();",
    # Canvases put on at the ticks, not in the browser's next frame (as the page once did).
    "at-ticks": AT_TICKS,
    # Accelerated canvases (as the page once had).
    "accelerated": "",
    # The page before both mends: accelerated canvases put on at the ticks.
    "before": AT_TICKS,
    # Readouts keep their texts during the flight.
    "no-text": "(() => { const d = Object.getOwnPropertyDescriptor(Node.prototype, 'textContent');"
               " Object.defineProperty(Node.prototype, 'textContent', {get: d.get, set(v) {"
               " if (window.kvFlying && this.classList && this.classList.contains('kv-label')) return;"
               " d.set.call(this, v); }}); })();",
}
# Variants that edit the page's text, in a copy of its folder.
EDITS = {"accelerated": [ACCELERATED], "before": [ACCELERATED]}


def edited(page, edits, into):
    """A copy of the page's folder with the page's text edited."""
    folder = os.path.join(into, "site")
    shutil.copytree(os.path.dirname(page), folder)
    with open(page, encoding="utf-8") as f:
        text = f.read()
    for old, new in edits:
        if old not in text:
            raise SystemExit(f"the page has no {old!r} to edit: the variant needs updating")
        text = text.replace(old, new)
    with open(os.path.join(folder, os.path.basename(page)), "w", encoding="utf-8") as f:
        f.write(text)
    return os.path.join(folder, os.path.basename(page))


async def flight(b, page, seconds, variant):
    await b.open("file://" + page + "?lang=cs")
    script = VARIANTS[variant]
    if script:
        await b.evaluate(f"(() => {{ {script} return true; }})()")
    await set_flight(b, arrows=variant != "no-arrows")
    memory = await b.evaluate("HEAPU8.buffer.byteLength")
    marker = f"{MARKER}.getBoundingClientRect().left"
    before = await b.evaluate(marker)
    await b.evaluate(f"(window.kvFlying = true, {by_text('Start')}.click(), true)")
    await asyncio.sleep(seconds)  # the flight's length: the pupil watches it
    await b.evaluate(f"({by_text('Pauza')}.click(), window.kvFlying = false, true)")
    shown = await b.evaluate("[...document.querySelectorAll('.kv-label')].map(e => e.textContent)"
                             ".filter(t => /^[xy] = /.test(t))")
    errors = await b.errors()
    grown = await b.evaluate("HEAPU8.buffer.byteLength")
    return shown, errors, memory, grown, await b.evaluate(marker) != before


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page", nargs="?", default=DEFAULT_PAGE)
    parser.add_argument("--flights", type=int, default=8)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--variant", choices=sorted(VARIANTS), default="as-is")
    parser.add_argument("--expect-none", action="store_true")
    args = parser.parse_args()
    page = os.path.abspath(args.page)
    copy = tempfile.TemporaryDirectory()
    if args.variant in EDITS:
        page = edited(page, EDITS[args.variant], copy.name)
    crashes = 0
    started = time.monotonic()
    for n in range(1, args.flights + 1):
        async with WebKit() as b:
            try:
                shown, errors, memory, grown, flew = await flight(b, page, args.seconds, args.variant)
                print(f"flight {n}: ended paused at {shown}; memory {memory} → {grown} bytes"
                      + (f"; page errors {errors}" if errors else ""), flush=True)
                if errors or not flew:
                    # Counted with the crashes: the flight did not end as a pupil would see it end.
                    crashes += 1
                    print(f"flight {n}: FAILED: " + ("page errors" if errors else "the body did not fly"))
            except Failure as e:
                tail = b.output_tail()
                if not any(c in str(e) or c in tail for c in CRASHED):
                    raise
                crashes += 1
                print(f"flight {n}: CRASHED: {str(e)[:300]}\n--- WebKitWebDriver and MiniBrowser said:\n"
                      f"{tail[-1500:]}\n---", flush=True)
    print(f"{args.variant}: {crashes} of {args.flights} flights crashed or failed ({time.monotonic() - started:.0f} s)")
    return 1 if args.expect_none and crashes else 0


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
