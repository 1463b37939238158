#!/usr/bin/env python3
"""The page in headless Chromium: navigation to the first full frame, then the
desktop benchmark's fixed 10-second flight with both arrow kinds on, and the
browser's CPU (all its processes, from /proc), ticks per second (from where the
paused body stands) and the folder's size. Last, as a floor under the page's
CPU, the same browser showing a page that only changes one short text at the
same pace. Prints figures, asserts nothing.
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


# The floor: a readout's worth of text changed 64 times a second, nothing else.
FLOOR = ("data:text/html,<body style='background:black'><div id=t style='position:absolute;left:9px;top:9px;"
         "width:80px;height:15px;background:white;contain:strict'></div><script>let n=0;function tick(){"
         "t.textContent='x = '+(n++/100).toFixed(2)+' m';setTimeout(tick,15.625)}tick()</script>")


def browser_cpu_ns(root):
    """CPU time of the browser and every process it started, all threads."""
    children = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
            children.setdefault(ppid, []).append(int(pid))
        except (OSError, ValueError, IndexError):
            continue
    total, todo = 0, [root]
    while todo:
        pid = todo.pop()
        todo.extend(children.get(pid, []))
        try:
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
        cpu_before = browser_cpu_ns(b.process.pid)
        started = time.monotonic()
        await b.evaluate(button.format("Start") + ".click()")
        await asyncio.sleep(10)
        await b.evaluate(button.format("Pauza") + ".click()")
        seconds = time.monotonic() - started
        cpu = browser_cpu_ns(b.process.pid) - cpu_before
        left = await b.evaluate("document.querySelectorAll('.kv-image')[2].getBoundingClientRect().left -"
                                " document.querySelector('.kv-panel').getBoundingClientRect().left")
        x = (left + 10 - 449) / 22.5  # m, from the marker's centre on the panel
        ticks = (x + 5) / 1.5 / STEP

        await b.send("Page.navigate", url=FLOOR)
        await asyncio.sleep(1)
        floor_before = browser_cpu_ns(b.process.pid)
        floor_started = time.monotonic()
        await asyncio.sleep(10)
        floor = (browser_cpu_ns(b.process.pid) - floor_before) / 1e9 / (time.monotonic() - floor_started)

    size = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(os.path.dirname(PAGE)) for f in fs)
    commentary = os.path.getsize(os.path.join(here, "..", "assets", "commentary.wav"))
    print(f"navigation to first full frame {first:.0f} ms")
    print(f"browser CPU during the run     {cpu / 1e9 / seconds * 100:.1f} % of a core")
    print(f"ticks per second               {ticks / seconds:.1f}")
    print(f"browser floor at the same pace {floor * 100:.1f} % of a core (one text changed a tick)")
    print(f"the folder                     {size / 1e6:.2f} MB, {(size - commentary * 4 / 3) / 1e6:.2f} MB "
          "besides the commentary (base64)")


if __name__ == "__main__":
    asyncio.run(main())
