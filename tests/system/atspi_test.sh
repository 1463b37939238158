#!/usr/bin/env bash
# The real program read by a screen reader's means: a private D-Bus session
# with the AT-SPI bus on it, the screen reader flag raised as a screen reader
# raises it, and the accessibility tree read with pyatspi.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop_session.sh"

start_accessibility_bus
start_program
expect "what a screen reader hears" /usr/bin/python3 "$here/atspi_readouts.py"
quit_by_cross
report "screen reader test"
