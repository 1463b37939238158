# Sourced after desktop_session.sh: a private speech server and Orca on the
# session's AT-SPI bus, and what Orca has said, read from its debug log
# ("SPEECH OUTPUT: '…'"). Returns once Orca has said it is on.
[ -n "$accessibility_bus" ] || start_accessibility_bus
mkdir -p "$work/orca"
# Settings of the test's own (JSON, general keys), if it sets any; Orca's
# defaults otherwise.
if [ -n "${orca_settings:-}" ]; then
    printf '{"general": {%s}, "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}\n' "$orca_settings" >"$work/orca/user-settings.conf"
fi
export HOME=$work LANG=C.UTF-8 LC_ALL=C.UTF-8
# Its speech server, started here so that it stops with the test (Orca
# would start one of its own that outlives it).
speech-dispatcher --run-single --communication-method unix_socket --timeout 0 >"$work/speechd.log" 2>&1 &
pids+=($!)
wait_for "$patience" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" || fail "no speech server"

# Orca writes its debug file through a buffer, so a test reading it would
# hear an utterance only when the next 8 KB are full: on a terminal Python
# writes each line at once, so Orca writes to one (util-linux's script) and
# the terminal's output is appended to the log as it comes.
# Orca is found by its private preferences folder. It is stopped before its
# terminal, which then ends and is waited for: Orca refuses to start while
# any other process named orca, even an unreaped one, exists for the user.
orca_terminal=""
# One Orca per user at a time: test runs side by side take turns.
exec {orca_lock}>"${TMPDIR:-/tmp}/kinovra-orca-$(id -u).lock"
flock --timeout 900 "$orca_lock" || fail "another test run kept Orca for 15 minutes"
no_orca() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
start_orca() {
    wait_for "$patience" no_orca ||
        fail "another Orca runs for this user (pid $(pgrep -u "$(id -u)" -x orca | tr '\n' ' ')); Orca runs once per user"
    mark_now
    script --quiet --flush --append --command "exec orca --user-prefs '$work/orca' --debug-file /dev/stdout" \
        "$work/orca.log" </dev/null >/dev/null 2>&1 &
    orca_terminal=$!
    expect_heard "Screen reader on" "its start"
}
orca_process="orca --user-prefs $work/orca"  # as its command line reads, not its terminal's
orca_gone() { ! pgrep -f "$orca_process" >/dev/null; }
# Stopped, and its terminal reaped. At the end of a test, however it ended
# ("lenient"): killed after 10 s, never failing (nor waiting on the program).
stop_orca() {
    [ -n "$orca_terminal" ] || return 0
    pkill -f "$orca_process"
    if [ "${1:-}" = lenient ]; then
        local deadline=$(( $(date +%s) + 10 ))
        while ! orca_gone && [ "$(date +%s)" -lt "$deadline" ]; do sleep 0.1; done
        orca_gone || { echo "note: Orca killed after 10 s of being asked to end"; pkill -KILL -f "$orca_process"; }
    else
        wait_for "$patience" orca_gone || { stop_process "$orca_terminal"; fail "Orca still runs after it was stopped"; }
    fi
    stop_process "$orca_terminal"
    orca_terminal=""
}
stop_first() { stop_orca lenient; }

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

# With the focus on Pauza of a running flight at the panel's start values:
# Space on Pauza says where the body is, Space again that it goes on; then,
# while it runs, the readouts change at every tick and nothing of it is
# said: listened to for 3 s of the run, then paused.
hear_the_run() {
    mark_now
    key space
    expect_heard "Pauza, t = " "Space on Pauza"
    expect_heard "s, x = 0.00 m, y = 0.00 m" "Space on Pauza"
    mark_now
    key space
    expect_heard "Pokračování" "Space on Pokračovat"
    mark_now
    sleep 3
    key space
    expect_heard "Pauza, t = " "Space on Pauza after 3 s"
    if said | grep -vxF -e "space " -e "space" | grep -v "Pauza, t = " | grep -q .; then
        echo "--- Orca said while the body ran:"; said
        fail "Orca spoke during the run"
    fi
    checks=$((checks + 1))
}

start_orca
