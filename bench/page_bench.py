#!/usr/bin/env python3
"""The page in headless Chromium: navigation to the first full frame, then the
desktop benchmark's fixed 10-second flight with both arrow kinds on, and the
browser's CPU (all its processes, from /proc), ticks per second (from where the
paused body stands) and the folder's size. Prints figures, asserts nothing.
usage: bench/page_bench.py [build-web/site/index.html]"""
import asyncio
import os
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
from browser import Browser  # noqa: E402

PAGE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build-web", "site",
                                                                            "index.html"))
STEP = 0.009999999776482582  # s of simulated time per tick

# The first frame that shows the whole panel: its plot drawn and painted.
FIRST_FRAME = """
(function watch() {
    const plot = document.querySelector('[aria-label="Graf trajektorie tělesa"] canvas');
    const panel = document.querySelector('.kv-panel');
    if (plot && panel && getComputedStyle(panel).visibility !== 'hidden')
        requestAnimationFrame(() => { window.kvFirstFrame = performance.now(); });
    else
        requestAnimationFrame(watch);
})();
"""


def browser_cpu_ns(profile):
    """CPU time of every process of this browser (its profile folder is on
    their command lines), all threads."""
    total = 0
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if profile.encode() not in f.read():
                    continue
            for task in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                    total += int(f.read().split()[0])
        except OSError:
            continue
    return total


async def main():
    async with Browser() as b:
        await b.send("Page.addScriptToEvaluateOnNewDocument", source=FIRST_FRAME)
        await b.open("file://" + PAGE)
        first = await b.wait_for("window.kvFirstFrame", "the first full frame")

        async def focus_and_press(name, key, times):
            await b.evaluate(f"document.querySelector('[aria-label=\"{name}\"]').focus()")
            await b.key(key, times=times)

        # The flight: x from -5 m at 1.5 m/s; y up at 4 m/s, falling back at 1.2 m/s².
        await focus_and_press("Počáteční rychlost ve směru y", "ArrowUp", 40)
        await focus_and_press("Zrychlení ve směru y", "ArrowDown", 12)
        await focus_and_press("Počáteční poloha x", "ArrowLeft", 50)
        await focus_and_press("Počáteční rychlost ve směru x", "ArrowRight", 15)
        await b.evaluate("document.querySelectorAll('.kv-check input').forEach(c => c.click())")
        await asyncio.sleep(1)

        button = "[...document.querySelectorAll('.kv-button')].find(e => e.textContent === '{}')"
        cpu_before = browser_cpu_ns(b.profile)
        started = time.monotonic()
        await b.evaluate(button.format("Start") + ".click()")
        await asyncio.sleep(10)
        await b.evaluate(button.format("Pauza") + ".click()")
        seconds = time.monotonic() - started
        cpu = browser_cpu_ns(b.profile) - cpu_before
        left = await b.evaluate("parseFloat(document.querySelectorAll('.kv-image')[2].style.left)")
        x = (left + 10 - 449) / 22.5  # m, from the marker's centre on the panel
        ticks = (x + 5) / 1.5 / STEP

    size = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(os.path.dirname(PAGE)) for f in fs)
    commentary = os.path.getsize(os.path.join(here, "..", "assets", "commentary.wav"))
    print(f"navigation to first full frame {first:.0f} ms")
    print(f"browser CPU during the run     {cpu / 1e9 / seconds * 100:.1f} % of a core")
    print(f"ticks per second               {ticks / seconds:.1f}")
    print(f"the folder                     {size / 1e6:.2f} MB, {(size - commentary * 4 / 3) / 1e6:.2f} MB "
          "besides the commentary (base64)")


if __name__ == "__main__":
    asyncio.run(main())
