#!/usr/bin/env bash
# The whole program on a private Xvfb and session bus: start to the first
# full frame, then a fixed 10-second run with both arrow kinds on (the body stays on the plot):
# the program's and the X server's CPU (from /proc), ticks per second (from
# the marker's place when paused), pixels the X server repainted per tick
# (DAMAGE on the root window) and the program's peak memory. Prints figures,
# asserts nothing. Then, as a floor for the program's CPU, what the toolkit
# alone costs at the same pace (bench/toolkit_floor.cpp, next to the binary).
# With MEASURE=1 the measurement panel is open and the time marks on, its
# graphs shown; with MEASURE=table its table. With FIT=1 the panel is fitted
# to the screen (SCREEN_WIDTH × SCREEN_HEIGHT) rather than at its designed size.
# usage: [FIT=1] [MEASURE=1|table] bench/program_bench.sh [path/to/kinovra]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/kinovra}")
DESKTOP=x11
[ "${FIT:-0}" = 1 ] && KINOVRA_SCALE=
. "$here/../tests/system/desktop_session.sh"
# The panel's scale and place as the layout rule has them: the designed size,
# or fitted (with the measurement panel beside it, the two together).
place() {  # group width, designed
    read -r s px py < <(awk -v w="$W" -v h="$H" -v g="$1" -v fit="${FIT:-0}" 'BEGIN {
        s = 1; if (fit == 1) s = w / g < h / 600 ? w / g : h / 600
        # Open, the measurement panel takes the width left, 360 to 560 px.
        if (g > 800) { m = w / s - 804; if (m < 360) m = 360; if (m > 560) m = 560; g = 804 + m }
        l = int((w / s - g) / 2); t = int((h / s - 600) / 2); if (l < 0) l = 0; if (t < 0) t = 0
        printf "%.6f %d %d\n", s, l * s + 0.5, t * s + 0.5 }')
}
at() { awk -v s="$s" -v o="$1" -v d="$2" 'BEGIN { printf "%d", o + d * s + 0.5 }'; }
place 800
xvfb_pid=${pids[0]}

# A session bus, as every desktop session has: without one the D-Bus library
# (asked by the toolkit's screen-reader bridge) launches a bus of its own at
# start-up, which alone takes about 100 ms here.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
wait_for "$patience" test -s "$work/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

# CPU time of all the process's threads in ns: finer than the clock ticks of
# /proc/PID/stat, which at 100 per second make a 10 s run at 2 % only 20 ticks.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }

# Start, watched by the damage monitor from before the program exists.
/usr/bin/python3 "$here/damage_monitor.py" $px $py "$(at 0 800)" "$(at 0 600)" "$work/started" >"$work/start.txt" &
monitor=$!
pids+=($monitor)
wait_for "$patience" grep -qs ready "$work/start.txt"
# The start stamp is taken just before the program replaces the stamping process.
/usr/bin/python3 -c 'import os, sys, time
open(sys.argv[1], "w").write(repr(time.monotonic()))
os.execv(sys.argv[2], sys.argv[2:])' "$work/started" "$binary" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for "$patience" panel_shown || fail "no panel"
sleep 1
kill -TERM "$monitor"; wait "$monitor" || true
first_frame=$(awk '/full_frame_after/ { print $2 }' "$work/start.txt")

# The flight: x from -5 m at 1.5 m/s; y up at 4 m/s, falling back at 1.2 m/s².
key Tab Tab
key --repeat 40 Up            # trbVY0: vy0 = 4
key Tab
key --repeat 12 Down          # trbAY0: ay0 = -1.2
key Tab
key --repeat 50 Left          # trbSX0: sx0 = -5
key Tab
key --repeat 15 Right         # trbVX0: vx0 = 1.5
click "$(at $px 662)" "$(at $py 560)"   # Vektor rychlosti
click "$(at $px 662)" "$(at $py 584)"   # Složky vektoru rychlosti
if [ "${MEASURE:-0}" = 1 ] || [ "${MEASURE:-0}" = table ]; then
    key m t
    place 1164  # the panel and the measurement panel beside it, 4 px apart
    sleep 1
fi
if [ "${MEASURE:-0}" = table ]; then
    # Its Tabulka hodnot button, 8 px in and 302 px down the measurement panel.
    click "$(at $px $((804 + 50)))" "$(at $py 313)"
    sleep 0.5
fi

/usr/bin/python3 "$here/damage_monitor.py" >"$work/run.txt" &
monitor=$!
pids+=($monitor)
wait_for "$patience" grep -qs ready "$work/run.txt"
app_before=$(cpu_ns "$app_pid") x_before=$(cpu_ns "$xvfb_pid")
click "$(at $px 309)" "$(at $py 20)"    # Start
run_started=$(date +%s%N)
sleep 10
click "$(at $px 397)" "$(at $py 20)"    # Pauza
run_ended=$(date +%s%N)
app_after=$(cpu_ns "$app_pid") x_after=$(cpu_ns "$xvfb_pid")
kill -TERM "$monitor"; wait "$monitor" || true
peak_kib=$(awk '/VmHWM/ { print $2 }' "/proc/$app_pid/status")

# Where the paused marker stands tells the simulated time, and so the ticks.
shot
marker=$(convert "$work/shot.png" -crop "$(at 0 690)x$(at 0 500)+$(at $px 104)+$(at $py 40)" +repage \
    -fill black +opaque white -trim -format "%X %W %w" info:)
read -r offset page_width width <<<"$(tr -d '+' <<<"$marker")"
click "$(at $px 781)" "$(at $py 21)"    # the close cross
expect_exit_0 "the close cross"

/usr/bin/python3 - "$offset" "$width" "$((run_ended - run_started))" "$((app_after - app_before))" \
    "$((x_after - x_before))" "$(awk '/^pixels/ { print $2 }' "$work/run.txt")" \
    "$(awk '/^updates/ { print $2 }' "$work/run.txt")" "$first_frame" "$peak_kib" "$s" <<'PY'
import sys
offset, width, run_ns, app_cpu, x_cpu, pixels, updates, first, peak, scale = sys.argv[1:]
seconds = int(run_ns) / 1e9
centre = (int(offset) + int(width) / 2) / float(scale)  # designed plot pixel of the marker's centre
x = (centre - 345) / 22.5                       # m
ticks = (x + 5) / 1.5 / 0.009999999776482582
print(f"start to first full frame   {float(first) * 1000:.0f} ms" if first != "never" else "start to first full frame   never")
print(f"program CPU during the run  {int(app_cpu) / 1e9 / seconds * 100:.1f} % of a core")
print(f"X server CPU during the run {int(x_cpu) / 1e9 / seconds * 100:.1f} % of a core")
print(f"ticks per second            {ticks / seconds:.1f}")
print(f"screen updates per second   {int(updates) / seconds:.1f}")
print(f"pixels repainted per tick   {int(pixels) / ticks:.0f}")
print(f"pixels per screen update    {int(pixels) / max(int(updates), 1):.0f}")
print(f"peak memory                 {int(peak) / 1024:.1f} MiB")
PY

# The toolkit alone at the same pace on the same server, when it was built.
floor=$(dirname "$binary")/bench/toolkit_floor
if [ -x "$floor" ]; then
    "$floor" 2>/dev/null
fi
