#!/usr/bin/env bash
# Run inside with_null_sink.sh: a click on the speaker in the real program
# makes sound on the null sink; after the sound server was killed and started
# again, a click plays again; quitting silences it. The recording runs from
# before the click, and sound is waited for up to a deadline.
set -euo pipefail
binary=$1
. "$(dirname "$0")/desktop_session.sh"

record() {
    parec --device="$NULL_SINK_MONITOR" --format=s16le --rate=44100 --channels=1 --raw >"$work/$1.raw" &
    recorder=$!
    pids+=($recorder)
}
# RMS amplitude (0-1) of the last $2 seconds recorded into $1.
loudness() {
    /usr/bin/python3 - "$work/$1.raw" "$2" <<'PY'
import array, math, sys
data = open(sys.argv[1], 'rb').read()
samples = array.array('h', data[:len(data) // 2 * 2])[-int(44100 * float(sys.argv[2])):]
print(math.sqrt(sum(s * s for s in samples) / len(samples)) / 32768 if samples else 0)
PY
}
louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
recorded_seconds() { [ "$(stat -c %s "$work/$1.raw")" -ge $((88200 * $2 / 10)) ]; }

start_program
record before
wait_for "$patience" recorded_seconds before 7 || fail "the recorder does not record"
before=$(loudness before 0.7)
expect "sound before any click: $before" louder_than 0.001 "$before"

sounding() { louder_than "$(loudness "$1" 0.2)" 0.01; }
click $((px + 640)) $((py + 24))
expect_within "no sound after the click" sounding before
kill "$recorder"

# The sound server killed during the commentary, a click while it is away,
# then the server back on the same socket: the next click plays again.
ours() { pactl list sink-inputs 2>/dev/null | grep -q "application.process.id = \"$app_pid\""; }
expect "no stream of the program's during the commentary" ours
lines_before=$(wc -l <"$work/app.log")
kill -KILL "$NULL_SINK_PID"
server_gone() { ! pactl info >/dev/null 2>&1; }
expect_within "the sound server did not go away" server_gone
# What the program said since the server went away.
said() { tail -n +$((lines_before + 1)) "$work/app.log"; }
logged_once() { said | grep -q '^kinovra\.sound:'; }
click $((px + 640)) $((py + 24))
expect_within "nothing logged without a sound server" logged_once
start_null_sink || fail "the sound server did not start again"
pids+=($pa_pid)
expect "the program ended without its sound server" kill -0 "$app_pid"
record again
click $((px + 640)) $((py + 24))
expect_within "no stream after the sound server came back" ours
expect_within "no sound after the sound server came back" sounding again
kill "$recorder"
expect "more than one line for one absence of the sound server: $(said)" test "$(said | wc -l)" -eq 1

quit_by_cross
record after
wait_for "$patience" recorded_seconds after 7 || fail "the recorder does not record"
after=$(loudness after 0.7)
expect "sound after quitting: $after" louder_than 0.001 "$after"
report "commentary audio test"
