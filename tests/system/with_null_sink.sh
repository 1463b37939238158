#!/usr/bin/env bash
# Runs a command with a private PulseAudio server whose only sink is a null
# sink (its monitor can be recorded); stops the server afterwards.
# The command sees PULSE_SERVER, and NULL_SINK_MONITOR to record from.
set -euo pipefail
work=$(mktemp -d)
pa_pid=""
. "$(dirname "$0")/stop_process.sh"
cleanup() {
    set +e  # the server may be gone already: a test kills it
    [ -n "$pa_pid" ] && stop_process "$pa_pid"
    rm -rf "$work"
}
trap cleanup EXIT
chmod 700 "$work"

cat >"$work/default.pa" <<PA
load-module module-null-sink sink_name=kinovra_null rate=44100 channels=1
set-default-sink kinovra_null
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/native
PA
# Starts the server in the background and waits until it answers; sets
# pa_pid. Exported, so that a test can start it again on the same socket
# after killing it (NULL_SINK_PID is the first one's).
start_null_sink() {
    HOME="$NULL_SINK_DIR" XDG_RUNTIME_DIR="$NULL_SINK_DIR" pulseaudio -n -F "$NULL_SINK_DIR/default.pa" \
        --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        --log-target=file:"$NULL_SINK_DIR/pa.log" &
    pa_pid=$!
    # Waited for up to a wall-clock deadline, however busy the machine.
    local deadline=$(( $(date +%s) + ${KINOVRA_PATIENCE:-90} ))
    until pactl info >/dev/null 2>&1; do
        [ "$(date +%s)" -lt "$deadline" ] || { echo "PulseAudio did not start"; cat "$NULL_SINK_DIR/pa.log"; return 1; }
        kill -0 "$pa_pid" 2>/dev/null || { echo "PulseAudio ended"; cat "$NULL_SINK_DIR/pa.log"; return 1; }
        sleep 0.1
    done
}
export -f start_null_sink
export NULL_SINK_DIR=$work
export PULSE_SERVER="unix:$work/native"
export NULL_SINK_MONITOR=kinovra_null.monitor
start_null_sink || exit 1
export NULL_SINK_PID=$pa_pid

set +e
"$@"
code=$?
set -e
exit $code
