"""Waiting on the accessibility bus: its events pumped while a condition is
awaited up to a deadline, met at once on a quick machine."""
import time

from gi.repository import GLib

DEADLINE = 90  # s, for anything to arrive


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_until(condition, tolerate_errors=False):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            result = condition()
        except Exception:  # the tree may change under a reader
            if not tolerate_errors:
                raise
            result = None
        if result:
            return result
        pump(0.1)
    return condition()
