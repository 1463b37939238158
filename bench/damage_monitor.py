"""Counts what the X server repaints: every rectangle the DAMAGE extension
reports on the root window (raw rectangles), until SIGTERM or SIGINT. Prints
the number of reports, of screen updates (reports with distinct server
timestamps), the pixels they cover, and, when a rectangle is given,
how many seconds after the start stamp the whole rectangle had been painted
at least once (the first full frame); the stamp, seconds of the monotonic
clock, is read from the file given once the monitor is stopped, so the
program can be started after the monitor is ready.

With DAMAGE_LOG set to a file name, every rectangle is also written there
(x y width height), to see where the pixels go.

usage: damage_monitor.py [x y w h start-stamp-file]"""
import os
import select
import signal
import sys
import time

from Xlib import display
from Xlib.ext import damage

stop = False
def request_stop(*_):
    global stop
    stop = True
signal.signal(signal.SIGTERM, request_stop)
signal.signal(signal.SIGINT, request_stop)

d = display.Display()
if not d.has_extension("DAMAGE"):
    sys.exit("no DAMAGE extension")
d.damage_query_version()
root = d.screen().root
root.damage_create(damage.DamageReportRawRectangles)
d.sync()
# Creating the damage object reports the whole screen once: not a repaint.
while d.pending_events():
    d.next_event()
print("ready", flush=True)

panel = None
if len(sys.argv) == 6:
    x, y, w, h = (int(v) for v in sys.argv[1:5])
    stamp_file = sys.argv[5]
    painted = [bytearray(w) for _ in range(h)]
    missing = w * h
    panel = (x, y, w, h)
full_frame_at = None
log = open(os.environ["DAMAGE_LOG"], "a") if os.environ.get("DAMAGE_LOG") else None

reports = 0
updates = 0
last_stamp = None
pixels = 0
while not stop:
    readable, _, _ = select.select([d.fileno()], [], [], 0.1)
    if not readable and d.pending_events() == 0:
        continue
    for _ in range(d.pending_events()):
        event = d.next_event()
        if event.type != d.extension_event.DamageNotify:
            continue
        a = event.area
        reports += 1
        if event.timestamp != last_stamp:
            updates += 1
            last_stamp = event.timestamp
        pixels += a.width * a.height
        if log:
            print(a.x, a.y, a.width, a.height, f"{time.monotonic():.4f}", file=log)
        if panel and full_frame_at is None:
            px, py, pw, ph = panel
            left, right = max(a.x, px), min(a.x + a.width, px + pw)
            if left < right:
                for row in range(max(a.y, py), min(a.y + a.height, py + ph)):
                    line = painted[row - py]
                    missing -= line[left - px:right - px].count(0)
                    line[left - px:right - px] = b"\x01" * (right - left)
            if missing == 0:
                full_frame_at = time.monotonic()

print(f"reports {reports}")
print(f"updates {updates}")
print(f"pixels {pixels}")
if panel:
    started = float(open(stamp_file).read())
    print(f"full_frame_after {full_frame_at - started if full_frame_at is not None else 'never'}")
