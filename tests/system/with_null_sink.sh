#!/usr/bin/env bash
# Runs a command with a private PulseAudio server whose only sink is a null
# sink (its monitor can be recorded); stops the server afterwards.
# The command sees PULSE_SERVER, and NULL_SINK_MONITOR to record from.
set -euo pipefail
work=$(mktemp -d)
pa_pid=""
. "$(dirname "$0")/stop_process.sh"
cleanup() {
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
HOME="$work" XDG_RUNTIME_DIR="$work" pulseaudio -n -F "$work/default.pa" --daemonize=no \
    --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes --log-target=file:"$work/pa.log" &
pa_pid=$!

export PULSE_SERVER="unix:$work/native"
export NULL_SINK_MONITOR=kinovra_null.monitor
# Waited for up to a wall-clock deadline, however busy the machine.
deadline=$(( $(date +%s) + ${KINOVRA_PATIENCE:-90} ))
until pactl info >/dev/null 2>&1; do
    [ "$(date +%s)" -lt "$deadline" ] || { echo "PulseAudio did not start"; cat "$work/pa.log"; exit 1; }
    kill -0 "$pa_pid" 2>/dev/null || { echo "PulseAudio ended"; cat "$work/pa.log"; exit 1; }
    sleep 0.1
done

set +e
"$@"
code=$?
set -e
exit $code
