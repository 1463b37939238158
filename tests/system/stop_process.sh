# Sourced by the tests that start helpers of their own.
# A process of the test asked to end, killed if it has not after 10 s, and
# reaped: a helper that hangs on its way out costs the test 10 s and a line
# naming it, never the test's whole time.
stop_process() {
    local pid=$1 deadline=$(( $(date +%s) + 10 ))
    kill "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    while kill -0 "$pid" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "note: killed after 10 s of being asked to end: $(ps -o args= -p "$pid")"
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
    return 0
}
