#!/usr/bin/env bash
# Run inside with_null_sink.sh: a click on the speaker in the real program
# makes sound on the null sink; quitting silences it.
set -euo pipefail
binary=$1
. "$(dirname "$0")/xvfb_session.sh"

# RMS amplitude of what the sink plays during the next $1 seconds.
loudness() {
    timeout "$1" parec --device="$NULL_SINK_MONITOR" --format=s16le --rate=44100 --channels=1 --raw \
        >"$work/rec.raw" || true
    sox -t raw -r 44100 -e signed -b 16 -c 1 "$work/rec.raw" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}
louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

start_program
before=$(loudness 0.7)
louder_than 0.001 "$before" || fail "sound before any click: $before"

xdotool mousemove $((px + 640)) $((py + 24)) click 1
sleep 0.3
playing=$(loudness 1.5)
louder_than "$playing" 0.01 || fail "no sound after the click: $playing"

quit_by_cross
after=$(loudness 0.7)
louder_than 0.001 "$after" || fail "sound after quitting: $after"
echo "commentary audio test: 1 passed, 0 failed"
