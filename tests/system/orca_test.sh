#!/usr/bin/env bash
# What a blind pupil hears: Debian's screen reader, Orca, on the real program
# (openbox on a private display, a private session and AT-SPI bus), keys
# pressed as a pupil presses them, and what Orca says read from its own
# debug log ("SPEECH OUTPUT: '…'").
# usage: with_null_sink.sh orca_test.sh build/kinovra
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
DESKTOP=openbox
. "$here/desktop_session.sh"

start_accessibility_bus
mkdir -p "$work/orca"
export HOME=$work LANG=C.UTF-8 LC_ALL=C.UTF-8
# Its speech server, started here so that it stops with the test (Orca
# would start one of its own that outlives it).
speech-dispatcher --run-single --communication-method unix_socket --timeout 0 >"$work/speechd.log" 2>&1 &
pids+=($!)
wait_for "$patience" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" || fail "no speech server"
# Orca writes its debug file through a buffer, so a test reading it would
# hear an utterance only when the next 8 KB are full: on a terminal Python
# writes each line at once, so Orca writes to one (util-linux's script) and
# the terminal's output is copied to the log as it comes.
script --quiet --flush --command "orca --user-prefs '$work/orca' --debug-file /dev/stdout" "$work/orca.log" </dev/null >/dev/null 2>&1 &
pids+=($!)

# Everything Orca has said since the last mark, one utterance a line.
# A line reads: SPEECH OUTPUT: 'text' {'established': False}
said() {
    { grep -a "SPEECH OUTPUT: '" "$work/orca.log" 2>/dev/null || true; } |
        sed -e "s/' *{'established.*//" -e "s/.*SPEECH OUTPUT: '//" -e 's/\r$//' | tail -n +$((mark + 1))
}
mark=0
mark_now() { mark=$(grep -ac "SPEECH OUTPUT: '" "$work/orca.log" 2>/dev/null || true); }
heard() { said | grep -qF -- "$1"; }
expect_heard() {  # what to hear, after what
    wait_for "$patience" heard "$1" || {
        echo "--- Orca said since $2:"; said | tail -n 30
        echo "--- its speech server's output:"; tail -n 8 "$work/speechd.log"
        cp "$work/orca.log" "${TMPDIR:-/tmp}/kinovra_orca.log" 2>/dev/null && echo "its log: ${TMPDIR:-/tmp}/kinovra_orca.log"
        fail "Orca did not say \"$1\" after $2"
    }
    checks=$((checks + 1))
}
expect_heard "Screen reader on" "its start"

mark_now
start_program
expect_heard "Počáteční poloha y" "the program's start"
expect_heard "0.00 m" "the program's start"

# A slider's steps are heard as its readout, each one.
mark_now
key Down
expect_heard "-0.10 m" "Down on the first slider"
mark_now
key Up
expect_heard "0.00 m" "Up on the first slider"

# An acceleration with its unit as the panel shows it.
mark_now
key Tab Tab Tab
expect_heard "Zrychlení ve směru y" "Tab to the y acceleration"
expect_heard "0.00 m/s²" "Tab to the y acceleration"

# The commentary and the cross after the designed controls.
mark_now
key Tab Tab Tab Tab Tab Tab Tab Tab
expect_heard "Mluvený komentář" "Tab past the check boxes"
mark_now
key Tab
expect_heard "Zavřít program" "Tab from the commentary"

# Start from the keyboard: the focus goes to Pauza, which now acts.
mark_now
key Tab Tab space
expect_heard "Pauza" "Space on Start"
expect_heard "Start" "Space on Start"

# Space on Pauza says where the body is, Space again that it goes on.
mark_now
key space
expect_heard "Pauza, t = " "Space on Pauza"
expect_heard "s, x = 0.00 m, y = 0.00 m" "Space on Pauza"
mark_now
key space
expect_heard "Pokračování" "Space on Pokračovat"

# Running, the readouts change at every tick and nothing of it is said:
# listened to for 3 s of the run, then paused.
mark_now
sleep 3
key space
expect_heard "Pauza, t = " "Space on Pauza after 3 s"
if said | grep -vxF -e "space " -e "space" | grep -v "^notification Pauza, t = " | grep -q .; then
    echo "--- Orca said while the body ran:"; said
    fail "Orca spoke during the run"
fi
checks=$((checks + 1))

mark=0
echo "--- what Orca said, in order:"
said | tr '\n' '|'
echo
quit_by_cross
report "screen reader (Orca) test"
