#!/usr/bin/env bash
# Run inside with_null_sink.sh: Start, a second of the run, a commentary click,
# then the close cross. The program ends with exit code 0 and, in the
# sanitizer build, LeakSanitizer finds nothing left behind.
set -euo pipefail
binary=$1
. "$(dirname "$0")/desktop_session.sh"

start_program
click $((px + 309)) $((py + 20))   # Start
expect_within "the run did not start" readouts_shown
click $((px + 640)) $((py + 24))   # commentary
playing() { [ -n "$(pactl list short sink-inputs)" ]; }
expect_within "the commentary did not play" playing
quit_by_cross
expect "leaks reported" sh -c "! grep -q LeakSanitizer '$work/app.log'"
report "shutdown test"
