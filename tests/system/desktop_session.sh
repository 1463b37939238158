# Sourced by the system tests: a private desktop, the real program started on
# it, screenshots and pixels, mouse and keys, clean-up on exit.
# Needs $binary; DESKTOP picks the desktop:
#   x11                    Xvfb without a window manager (the default)
#   openbox                Xvfb with the openbox window manager
#   weston, weston-xwayland
#                          weston's headless back end; the program on the
#                          native Wayland plugin or through XWayland (no input)
#   weston-nested, weston-nested-xwayland
#                          weston on its X11 back end inside Xvfb, so that
#                          mouse and keys reach it (weston itself, as above)
# SCREEN_WIDTH and SCREEN_HEIGHT pick the screen's size (1280 × 1024).
# Sets $work, $app_pid and the panel's place ($px, $py) on a $W × $H screen.
work=$(mktemp -d)
chmod 700 "$work"
pids=()
app_pid=""
. "$(dirname "${BASH_SOURCE[0]}")/stop_process.sh"
cleanup() {
    set +e
    # A test's own first steps of stopping, if it has any.
    declare -F stop_first >/dev/null && stop_first
    [ -n "$app_pid" ] && stop_process "$app_pid"
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop_process "${pids[i]}"; done
    rm -rf "$work"
}
trap cleanup EXIT

DESKTOP=${DESKTOP:-x11}
W=${SCREEN_WIDTH:-1280} H=${SCREEN_HEIGHT:-1024}
px=$(( (W - 800) / 2 )) py=$(( (H - 600) / 2 ))
# The designed size, which the checks' places are in; empty: fitted to the screen.
export KINOVRA_SCALE=${KINOVRA_SCALE-1}
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME GTK_THEME

# Each wait has a wall-clock deadline of this many seconds; a wait that is
# met returns at once, so a generous one costs nothing on a quick machine.
patience=${KINOVRA_PATIENCE:-90}

# What the screen shows now, in a few words, for a failure message.
describe_screen() {
    shot 2>/dev/null || { echo "no screenshot could be taken"; return; }
    cp "$work/shot.png" "${TMPDIR:-/tmp}/kinovra_fail_$DESKTOP.png"
    local corner backdrop colours
    corner=$(pixel $((px + 2)) $((py + 2)))
    backdrop=$(pixel $((W - 1)) $((H - 1)))
    colours=$(convert "$work/shot.png" -crop "800x600+$px+$py" -format "%k" info:)
    echo "on the screen: panel corner #$corner (the panel is #F7F7EF), backdrop #$backdrop," \
         "$colours colours where the panel belongs; saved as ${TMPDIR:-/tmp}/kinovra_fail_$DESKTOP.png"
}

fail() {
    echo "FAIL [$DESKTOP]: $*"
    local log
    for log in xvfb openbox weston; do
        [ -s "$work/$log.log" ] && { echo "--- $log's output:"; tail -n 20 "$work/$log.log"; }
    done
    describe_screen
    [ -f "$work/app.log" ] && { echo "--- the program's output:"; tail -n 30 "$work/app.log"; }
    exit 1
}

# The program under test has ended when it should be running: say so now
# rather than wait out a deadline for a window that cannot come.
program_ended() {  # sets $ended
    [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null || return 1
    local code=0
    wait "$app_pid" || code=$?
    app_pid=""
    ended="the program ended with exit code $code"
}

# Waits up to $1 seconds of wall-clock time for a command to succeed; fails
# the test at once if the program under test ends meanwhile.
wait_for() {
    local seconds=$1 deadline
    shift
    deadline=$(( $(date +%s%N) + seconds * 1000000000 ))
    while :; do
        "$@" && return 0
        program_ended && fail "$ended while waiting for: $*"
        [ "$(date +%s%N)" -lt "$deadline" ] || break
        sleep 0.1
    done
    "$@"
}

# Checks: each one that holds is counted for the closing line; the first that
# fails ends the test.
checks=0
expect() {  # what command...
    local what=$1
    shift
    "$@" || fail "$what"
    checks=$((checks + 1))
}
expect_within() {  # what command...: holds within the deadline
    local what=$1
    shift
    wait_for "$patience" "$@" || fail "$what (waited $patience s)"
    checks=$((checks + 1))
}
report() { echo "$1: $checks passed, 0 failed"; }

start_xvfb() {
    # -noreset: by default the server resets when its last client leaves, and
    # a client connecting meanwhile (the program, while a screenshot or a probe
    # has just left) is refused: "could not connect to display".
    Xvfb -displayfd 3 -screen 0 ${W}x${H}x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for "$patience" grep -q '^[0-9]*$' "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(cat "$work/display")"
    # Named is not yet serving: wait until the server answers a client.
    wait_for "$patience" xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")"
}

start_openbox() {
    openbox --sm-disable --config-file /dev/null >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for "$patience" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
        || fail "openbox did not start"
}

# $1: the back end (headless or x11); $2: xwayland or nothing.
start_weston() {
    local args=(--backend="$1-backend.so" --use-pixman --width=$W --height=$H --debug
                --socket=kinovra-wayland --idle-time=0 --no-config)
    [ "${2:-}" = xwayland ] && args+=(--xwayland)
    weston "${args[@]}" >"$work/weston.log" 2>&1 &
    pids+=($!)
    wait_for "$patience" test -S "$work/kinovra-wayland" || { cat "$work/weston.log"; fail "weston did not start"; }
    if [ "${2:-}" = xwayland ]; then
        wait_for "$patience" grep -q "xserver listening on display" "$work/weston.log" || fail "no XWayland"
        export DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
        export QT_QPA_PLATFORM=xcb
    else
        unset DISPLAY
        export QT_QPA_PLATFORM=wayland
    fi
    export WAYLAND_DISPLAY=kinovra-wayland
}

case "$DESKTOP" in
    x11) start_xvfb ;;
    openbox) start_xvfb; start_openbox ;;
    weston) start_weston headless ;;
    weston-xwayland) start_weston headless xwayland ;;
    weston-nested | weston-nested-xwayland)
        start_xvfb
        outer_display=$DISPLAY
        start_weston x11 "${DESKTOP#weston-nested}"
        ;;
    *) fail "unknown desktop" ;;
esac
outer_display=${outer_display:-${DISPLAY:-}}
case "$DESKTOP" in weston | weston-xwayland) has_input=false ;; *) has_input=true ;; esac

shot() {
    case "$DESKTOP" in
        weston | weston-xwayland)
            mkdir -p "$work/shots"
            rm -f "$work/shots"/*.png
            (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
            mv "$work/shots"/*.png "$work/shot.png" ;;
        *) DISPLAY=$outer_display import -window root "$work/shot.png" ;;
    esac
}
pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
# The darkest grey (0-255) inside a rectangle of the last screenshot: x y w h.
darkest() { convert "$work/shot.png" -crop "$3x$4+$1+$2" -colorspace gray -format "%[fx:int(255*minima)]" info:; }

check_pixel() {  # name x y expected-hex
    local got
    got=$(pixel "$2" "$3")
    [ "$got" = "$4" ] || fail "$1 at ($2,$3): $got, expected $4"
    checks=$((checks + 1))
}

# Mouse and keys on the panel. Weston's X11 back end reads pointer motion as
# relative, so its pointer is first pushed into the top-left corner.
click() {
    $has_input || fail "no input on this desktop"
    if [ "${DESKTOP#weston-nested}" != "$DESKTOP" ]; then
        DISPLAY=$outer_display xdotool mousemove $((W - 1)) $((H - 1)) mousemove 0 0 sleep 0.1
    fi
    DISPLAY=$outer_display xdotool mousemove "$1" "$2" sleep 0.1 click 1
}
key() { DISPLAY=$outer_display xdotool key "$@"; }

panel_shown() { shot && [ "$(pixel $((px + 2)) $((py + 2)))" = "F7F7EF" ]; }
marker_at() {  # the marker's white centre at a panel place
    shot && [ "$(pixel $((px + $1)) $((py + $2)))" = FFFFFF ]
}
# The position readouts, shown only while a run is on.
readouts_shown() { shot && [ "$(darkest $((px + 544)) $((py + 552)) 60 30)" -lt 80 ]; }

# A private session bus with the AT-SPI bus on it, and the screen reader
# flag raised as a screen reader raises it (unless $1 is "no-screen-reader":
# a screen reader started later raises it itself).
accessibility_bus=""
start_accessibility_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
    pids+=($!)
    wait_for "$patience" test -s "$work/bus" || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
    pids+=($!)
    bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
    wait_for "$patience" bus_up || fail "no AT-SPI bus"
    accessibility_bus=started
    [ "${1:-}" = no-screen-reader ] && return
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
}

start_program() {
    local started
    started=$(date +%s%N)
    if [ -n "${KINOVRA_PROGRAM_PRELOAD:-}" ]; then
        LD_PRELOAD="$KINOVRA_PROGRAM_PRELOAD" "$binary" >"$work/app.log" 2>&1 &
    else
        "$binary" >"$work/app.log" 2>&1 &
    fi
    app_pid=$!
    # The panel is up once its background shows at its top-left corner.
    expect_within "the panel did not appear" panel_shown
    echo "[$DESKTOP] panel shown $(( ($(date +%s%N) - started) / 1000000 )) ms after start"
}

# Waits for the program to end and expects exit code 0.
expect_exit_0() {
    local pid=$app_pid code=0
    app_pid=""  # ending is what is waited for here
    wait_for "$patience" sh -c "! kill -0 $pid 2>/dev/null" || { app_pid=$pid; fail "still running after $1"; }
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "exit code $code after $1"
    checks=$((checks + 1))
}

quit_by_cross() {
    click $((px + 781)) $((py + 21))
    expect_exit_0 "the close cross"
}
