#!/usr/bin/env bash
# The real program under Xvfb, without a window manager: black backdrop over the
# whole screen, the cream panel centred on it and kept in front when the
# backdrop is clicked; the close cross ends the program with exit code 0.
set -euo pipefail
binary=$1
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

W=1280 H=1024
Xvfb -displayfd 3 -screen 0 ${W}x${H}x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM

fail() {
    echo "FAIL: $*"
    tail -n 30 "$work/app.log"
    [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/kinovra_screen_fail.png"
    exit 1
}

"$binary" >"$work/app.log" 2>&1 &
app_pid=$!

px=$(( (W - 800) / 2 )) py=$(( (H - 600) / 2 ))
pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
shot() { import -window root "$work/shot.png"; }

# Wait for the panel to be painted: its background at its top-left corner.
for _ in $(seq 100); do
    sleep 0.2
    shot
    [ "$(pixel $((px + 2)) $((py + 2)))" = "F7F7EF" ] && break
done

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

# The close cross at (776, 16), 10 × 10.
xdotool mousemove $((px + 781)) $((py + 21)) click 1
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then fail "still running after the close cross"; fi
set +e
wait "$app_pid"
code=$?
set -e
app_pid=""
[ "$code" -eq 0 ] || fail "exit code $code"
echo "screen test: 1 passed, 0 failed"
