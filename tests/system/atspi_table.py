"""The measurement panel's table as a screen reader's means see it: every
heading and every cell of its first row lie inside the panel, so none is
left for a sideways scroll. The table is shown by its button."""
import os
import sys

import pyatspi

from atspi_wait import wait_until

def find(roles, name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Kinovra":
            continue
        stack = [app]
        while stack:
            node = stack.pop()
            for child in node:
                if child is None:
                    continue
                if child.getRoleName() in roles and child.name == name:
                    return child
                stack.append(child)
    return None


def box(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.x + e.width, e.y + e.height


def inside(inner, outer):
    return inner[0] >= outer[0] and inner[1] >= outer[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


# A button that stays pressed while its part shows.
button = wait_until(lambda: find(("check box", "toggle button", "push button"), "Tabulka hodnot"), tolerate_errors=True)
if not button:
    seen = []
    for app in pyatspi.Registry.getDesktop(0):
        stack = [app]
        while stack and len(seen) < 60:
            node = stack.pop()
            for child in node:
                if child is not None:
                    seen.append((child.name, child.getRoleName()))
                    stack.append(child)
    sys.exit(f"FAIL no Tabulka hodnot button; the tree holds {seen}")
if os.environ.get("TABLE_CHECK") == "opened":
    print("the measurement panel is open")
    sys.exit(0)
button.queryAction().doAction(0)
table = wait_until(lambda: find(("table",), "Tabulka hodnot"), tolerate_errors=True)
if not table:
    sys.exit("FAIL the table did not show")
cells = table.queryTable()
if not wait_until(lambda: cells.nRows > 0):
    sys.exit("FAIL the table has no row")
# The toolkit reports no box for the table itself: the measurement panel's
# holds it, 8 px of margin either side, less than a column's width.
panel = find(("push button",), "Zavřít měření").parent
outer = box(panel)
if not outer[2] > outer[0]:
    sys.exit("FAIL the measurement panel is not on the screen")
failures = []
for c in range(cells.nColumns):
    header = cells.getColumnHeader(c)
    row = cells.getAccessibleAt(0, c)
    for what, part in (("heading", header), ("first row's cell", row)):
        if part is None:
            failures.append(f"no {what} in column {c}")
            continue
        if not inside(box(part), outer):
            failures.append(f"{what} {c} ({part.name!r}) at {box(part)} outside the measurement panel's {outer}")
for f in failures:
    print("FAIL", f)
print(f"measurement panel at {outer}: {cells.nColumns} columns, {len(failures)} outside")
sys.exit(1 if failures else 0)
