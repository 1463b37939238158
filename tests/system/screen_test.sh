#!/usr/bin/env bash
# The real program under Xvfb, without a window manager: black backdrop over the
# whole screen, the cream panel centred on it and kept in front when the
# backdrop is clicked; the close cross ends the program with exit code 0.
set -euo pipefail
binary=$1
. "$(dirname "$0")/xvfb_session.sh"

start_program
check() {  # name x y expected-hex
    local got
    got=$(pixel "$2" "$3")
    [ "$got" = "$4" ] || fail "$1 at ($2,$3): $got, expected $4"
}
check "backdrop, top left" 0 0 000000
check "backdrop, bottom right" $((W - 1)) $((H - 1)) 000000
check "backdrop just left of the panel" $((px - 1)) $((py + 300)) 000000
check "backdrop just below the panel" $((px + 400)) $((py + 600)) 000000
check "panel, top left" $px $py F7F7EF
check "panel, bottom right" $((px + 799)) $((py + 599)) F7F7EF
check "plot corner" $((px + 106)) $((py + 42)) F7F7EF
check "x axis" $((px + 200)) $((py + 40 + 249)) 000000
check "x axis, 2 px" $((px + 200)) $((py + 40 + 250)) 000000
check "below the x axis" $((px + 200)) $((py + 40 + 251)) F7F7EF
check "y axis" $((px + 104 + 344)) $((py + 100)) 000000
check "marker centre is white" $((px + 449 + 4)) $((py + 290 + 4)) FFFFFF
check "marker outline, left" $((px + 439)) $((py + 290)) 000000

# Clicking the backdrop keeps the panel in front.
xdotool mousemove 5 5 click 1
sleep 0.5
shot
check "panel after clicking the backdrop" $((px + 2)) $((py + 2)) F7F7EF
kill -0 "$app_pid" || fail "program ended after a click on the backdrop"

quit_by_cross
echo "screen test: 1 passed, 0 failed"
