# Sourced by the system tests: a private Xvfb display, the program started on
# it, screenshots and pixels, clean-up on exit. Needs $binary; sets $work,
# $app_pid, DISPLAY and the panel's place ($px, $py) on a $W × $H screen.
work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

W=1280 H=1024
px=$(( (W - 800) / 2 )) py=$(( (H - 600) / 2 ))
Xvfb -displayfd 3 -screen 0 ${W}x${H}x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM

fail() {
    echo "FAIL: $*"
    tail -n 30 "$work/app.log"
    [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/kinovra_fail.png"
    exit 1
}
shot() { import -window root "$work/shot.png"; }
pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }

start_program() {
    "$binary" >"$work/app.log" 2>&1 &
    app_pid=$!
    # Wait for the panel to be painted: its background at its top-left corner.
    for _ in $(seq 100); do
        sleep 0.2
        shot
        [ "$(pixel $((px + 2)) $((py + 2)))" = "F7F7EF" ] && return 0
    done
    fail "the panel did not appear"
}

# Clicks the close cross and expects the program to end with exit code 0.
quit_by_cross() {
    xdotool mousemove $((px + 781)) $((py + 21)) click 1
    for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app_pid" 2>/dev/null; then fail "still running after the close cross"; fi
    local code=0
    wait "$app_pid" || code=$?
    app_pid=""
    [ "$code" -eq 0 ] || fail "exit code $code"
}
