#!/usr/bin/env bash
# The real program read by a screen reader's means: a private D-Bus session
# with the AT-SPI bus on it, the screen reader flag raised as a screen reader
# raises it, and the accessibility tree read with pyatspi.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop_session.sh"

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
wait_for "$patience" test -s "$work/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
wait_for "$patience" bus_up || fail "no AT-SPI bus"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null

start_program
expect "what a screen reader hears" /usr/bin/python3 "$here/atspi_readouts.py"
quit_by_cross
report "screen reader test"
