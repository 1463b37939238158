"""What a screen reader hears of the running program, read over AT-SPI: every
readout's Czech name with its text, the new text announced when a slider
moves, the sliders telling their value in the readout's terms, and the names
of the buttons and check boxes. Keys go to the program with xdotool."""
import subprocess
import sys
import time

import pyatspi

from atspi_wait import DEADLINE, pump, wait_until

failures = []


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Kinovra":
            return app
    return None


def by_name(app):
    found = {}
    stack = [app]
    while stack:
        node = stack.pop()
        for child in node:
            if child is not None:
                found.setdefault((child.name, child.getRoleName()), child)
                stack.append(child)
    return found


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def check(what, got, expected):
    print(f"{'ok  ' if got == expected else 'FAIL'} {what}: {got!r}" + ("" if got == expected else f", expected {expected!r}"))
    if got != expected:
        failures.append(what)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


app = wait_until(application)
if app is None:
    sys.exit("FAIL: the program is not on the accessibility bus")
nodes = wait_until(lambda: (lambda n: n if ("Nastavená počáteční poloha y", "label") in n else None)(by_name(app)))
if nodes is None:
    sys.exit("FAIL: no readouts on the accessibility bus")


def node(name, role="label"):
    return nodes[(name, role)]


readouts = {
    "Nastavená počáteční poloha y": "0.00 m",
    "Nastavená počáteční rychlost ve směru y": "0.00 m/s",
    "Nastavené zrychlení ve směru y, metrů za sekundu na druhou": "0.00 m/s",
    "Nastavená počáteční poloha x": "0.00 m",
    "Nastavená počáteční rychlost ve směru x": "0.00 m/s",
    "Nastavené zrychlení ve směru x, metrů za sekundu na druhou": "0.00 m/s",
}
for name, text in readouts.items():
    check(f"text of {name}", text_of(node(name)), text)
for name in ["Start", "Pauza", "Znovu", "Mluvený komentář", "Zavřít program"]:
    check(f"button {name}", (name, "push button") in nodes, True)
for name in ["Vektor rychlosti", "Složky vektoru rychlosti"]:
    check(f"check box {name}", (name, "check box") in nodes, True)

# The first slider has the focus; five steps down make the start 0.5 m lower.
announced = []
def on_text_inserted(event):
    announced.append((event.source.name, event.any_data))
pyatspi.Registry.registerEventListener(on_text_inserted, "object:text-changed:insert")
# A run's announcements: a notification shown with what it says.
notified = []
def on_showing(event):
    if event.detail1 and event.source.getRoleName() == "notification":
        notified.append(event.source.name)
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
readout = node("Nastavená počáteční poloha y")


def heard_a_change():
    # The listener reaches the program through the registry in its own time:
    # a step down and back until a change is heard.
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        key("Down", "Up")
        step_end = time.monotonic() + 2
        while time.monotonic() < step_end:
            pump(0.1)
            if any(name == readout.name for name, _ in announced):
                return True
    return False


check("a screen reader hears changes", heard_a_change(), True)
wait_until(lambda: text_of(readout) == "0.00 m")
announced.clear()
key(*["Down"] * 5)
wait_until(lambda: text_of(readout) == "-0.50 m")
check("text after five steps down", text_of(readout), "-0.50 m")
wait_until(lambda: ("Nastavená počáteční poloha y", "-0.50 m") in announced)
check("the new text announced", ("Nastavená počáteční poloha y", "-0.50 m") in announced, True)
# The slider's value as its readout shows it, and as a number that changes
# with every step (exposed as a spin button: a value read as its text).
slider = node("Počáteční poloha y", "spin button")
check("the slider's text", text_of(slider), "-0.50 m")
check("the slider's value", round(slider.queryValue().currentValue, 6), -0.5)
acceleration = node("Zrychlení ve směru x", "spin button")
check("an acceleration's unit", text_of(acceleration), "0.00 m/s²")

# Tab to Start, Return: the position readouts show the body's place.
key("Tab", "Return")
position_y = node("Okamžitá poloha y")
wait_until(lambda: text_of(position_y) == "y = -0.50 m")
check("text of Okamžitá poloha y", text_of(position_y), "y = -0.50 m")
check("text of Okamžitá poloha x", text_of(node("Okamžitá poloha x")), "x = 0.00 m")
wait_until(lambda: notified)
check("Start announced", notified, ["Start"])
# Nothing more while it runs (no announcement per tick), then the focus is on
# Pauza: Return pauses and says where the body is, Return again goes on.
pump(3)
check("nothing announced while running", notified, ["Start"])
key("Return")
wait_until(lambda: len(notified) > 1)
pause = notified[1] if len(notified) > 1 else ""
check("a pause says t, x and y", (pause.startswith("Pauza, t = ") and pause.endswith(" s, x = 0.00 m, y = -0.50 m")
                                   and pause != "Pauza, t = 0.00 s, x = 0.00 m, y = -0.50 m"), True)
key("Return")
wait_until(lambda: len(notified) > 2)
check("going on announced", notified[2:], ["Pokračování"])
pyatspi.Registry.deregisterEventListener(on_text_inserted, "object:text-changed:insert")
pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")

# Subscripts, exponents and axis numbers are not read apart; headings are read whole.
def shown_label_texts(app):
    found, stack = [], [app]
    while stack:
        for child in stack.pop():
            if child is None:
                continue
            stack.append(child)
            if child.getRoleName() == "label" and child.getState().contains(pyatspi.STATE_SHOWING):
                found.append(child.name)
    return found
shown_labels = shown_label_texts(app)
check("pieces read apart", [t for t in shown_labels if t in {"", "0", "2", "x", "y", "-10", "-5", "5", "10"}], [])
check("a heading read whole", "Zrychlení ay0" in shown_labels, True)

# No internal name of the design reaches a screen reader; the window says what it is.
names = {name for name, _ in by_name(app)}
check("no internal names", sorted(names & {"frmMain", "frmBack"}), [])
check("the window's name", [w.name for w in app], ["Kinovra — Skládání pohybů"])

# The measurement panel, a window of its own opened by M: a full stop pauses
# the run, another steps it one tick (0.01 s at the normal speed), and each
# value of the instant is read with its name, symbol and unit.
key("period", "m")
panel = wait_until(lambda: (lambda n: n if ("Krok", "push button") in n else None)(by_name(app)))
if panel is None:
    sys.exit("FAIL: no measurement panel on the accessibility bus")
# A panel on the backdrop beside the simulation panel, named for what it holds.
check("the measurement panel", ("Měření", "filler") in panel or ("Měření", "panel") in panel, True)
check("check box Časové značky", ("Časové značky", "check box") in panel, True)
check("check box Barvy pro barvoslepé", ("Barvy pro barvoslepé", "check box") in panel, True)
check("check box Zastavit na okraji", ("Zastavit na okraji", "check box") in panel, True)
clock = panel[("Čas", "label")]
# The paused instant is there as the panel opens, not at the next tick.
check("an instant as the panel opens", bool(wait_until(lambda: text_of(clock) != "t = –")), True)
before = text_of(clock)
key("period")
wait_until(lambda: text_of(clock) != before)
stepped = f"t = {float(before.split()[2]) + 0.01:.2f} s" if before.startswith("t = ") else "?"
check("a step's clock", text_of(clock), stepped)
for name, text in [("Poloha x", "x = 0.00 m"), ("Poloha y", "y = -0.50 m"), ("Rychlost ve směru x", "vx = 0.00 m/s"),
                   ("Rychlost ve směru y", "vy = 0.00 m/s"), ("Velikost rychlosti", "|v| = 0.00 m/s")]:
    check(f"the value {name}", text_of(panel[(name, "label")]), text)
key("Escape")

if failures:
    sys.exit(f"FAIL: {len(failures)} checks")
