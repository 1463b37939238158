#!/usr/bin/env bash
# Run inside with_null_sink.sh: a click on the speaker in the real program
# makes sound on the null sink; quitting silences it. The recording runs from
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

sounding() { louder_than "$(loudness before 0.2)" 0.01; }
click $((px + 640)) $((py + 24))
expect_within "no sound after the click" sounding
kill "$recorder"

quit_by_cross
record after
wait_for "$patience" recorded_seconds after 7 || fail "the recorder does not record"
after=$(loudness after 0.7)
expect "sound after quitting: $after" louder_than 0.001 "$after"
report "commentary audio test"
