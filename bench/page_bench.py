#!/usr/bin/env python3
"""The page in each browser engine (the tests' drivers, the window at the
designed size): navigation to the first full frame (the page marks the frame
that first shows the whole panel), then the desktop benchmark's fixed
10-second flight with both arrow kinds on: the CPU of the browser and every
process it started, all threads (from /proc; for WebKit also its X server),
and ticks per second (from where the paused body stands). Beside it the
floor: the same engine showing a page that only changes one short text 64
times a second. Runs alternate page and floor, three times in each engine.
With TABLE=1 the measurement panel shows its table rather than its graphs;
with SIZE=1920x1080 the window has that size (CSS pixels) and the page fits
itself to it. Prints figures, asserts nothing.
usage: [TABLE=1] [SIZE=WxH] bench/page_bench.py [build-web/site/index.html [engine ...]]"""
import asyncio
import os
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
from drivers import ENGINES, MARKER, by_text, set_flight  # noqa: E402

PAGE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build-web", "site",
                                                                            "index.html"))
CHOSEN = sys.argv[2:] or list(ENGINES)
STEP = 0.009999999776482582  # s of simulated time per tick
RUN = 10  # s
TABLE = os.environ.get("TABLE") == "1"  # the measurement panel's table shown rather than its graphs
try:
    WIDTH, HEIGHT = (int(v) for v in os.environ.get("SIZE", "800x600").lower().split("x"))
except ValueError:
    sys.exit(f"page_bench: SIZE is the window's width and height, as 1920x1080, not {os.environ['SIZE']!r}")

# The floor: a readout's worth of text changed 64 times a second, nothing
# else; a file, as engines may refuse to open data addresses.
FLOOR = ("<!doctype html><body style='background:black'><div id=t style='position:absolute;left:9px;top:9px;"
         "width:80px;height:15px;background:white;contain:strict'></div><script>let n=0;function tick(){"
         "t.textContent='x = '+(n++/100).toFixed(2)+' m';setTimeout(tick,15.625)}tick()</script>")


def cpu_ns(root):
    """CPU time of a process and every process it started, all threads."""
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


def roots(b):
    """The processes whose trees are the browser: WebKit's include its X server."""
    if b.name == "webkit":
        return [b.driver.pid, b.xvfb.pid]
    return [b.process.pid]


async def measure(b, seconds):
    before = sum(cpu_ns(r) for r in roots(b))
    started = time.monotonic()
    await asyncio.sleep(seconds)
    return (sum(cpu_ns(r) for r in roots(b)) - before) / 1e9 / (time.monotonic() - started)


async def flight(b, measured):
    """The fixed flight; measured: with the measurement panel open and the time marks on."""
    await b.open("file://" + PAGE + "?lang=cs")
    first = await b.wait_for("(performance.getEntriesByName('kinovra-shown')[0] || {}).startTime", "the first frame")

    await set_flight(b)
    if measured:
        await b.key("m")
        await b.key("t")
        if TABLE:
            await b.evaluate(f"({by_text('Tabulka hodnot')}.click(), true)")
    await asyncio.sleep(1)
    await b.evaluate(f"({by_text('Start')}.click(), true)")
    cpu = await measure(b, RUN)
    await b.evaluate(f"({by_text('Pauza')}.click(), true)")
    left = await b.evaluate(f"(() => {{ const p = document.querySelector('.kv-panel:not(.kv-beside)')"
                            f".getBoundingClientRect(); return ({MARKER}.getBoundingClientRect().left - p.left)"
                            f" * 800 / p.width; }})()")
    x = (left + 10 - 449) / 22.5  # m, from the marker's centre on the panel
    ticks = (x + 5) / 1.5 / STEP
    return first, cpu, ticks / RUN


async def floor(b, url):
    await b.navigate(url)
    await asyncio.sleep(1)
    return await measure(b, RUN)


async def main():
    floor_page = os.path.join(tempfile.mkdtemp(prefix="kinovra-floor-"), "floor.html")
    with open(floor_page, "w") as f:
        f.write(FLOOR)
    size = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(os.path.dirname(PAGE)) for f in fs)
    print(f"the page's folder: {size / 1e6:.2f} MB; the window {WIDTH} × {HEIGHT}")
    for name in CHOSEN:
        async with ENGINES[name](WIDTH, HEIGHT) as b:
            for run in range(1, 4):
                first, cpu, rate = await flight(b, False)
                _, measured, measured_rate = await flight(b, True)
                base = await floor(b, "file://" + floor_page)
                print(f"{name} run {run}: first full frame {first:.0f} ms, CPU during the run {cpu * 100:.1f} %"
                      f" of a core, floor {base * 100:.1f} %, {cpu / base:.2f} × the floor, {rate:.1f} ticks a second;"
                      f" Měření open, marks on: {measured * 100:.1f} % ({measured / cpu:.2f} × closed),"
                      f" {measured_rate:.1f} ticks a second", flush=True)


if __name__ == "__main__":
    asyncio.run(main())
