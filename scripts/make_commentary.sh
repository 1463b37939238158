#!/usr/bin/env bash
# Speaks the Czech commentary with espeak-ng and stores it as assets/commentary.wav:
# 16-bit PCM, mono, 44100 Hz, with a broadcast-extension chunk before "fmt " and
# descriptive LIST/INFO chunks before and after "data".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

espeak-ng -v cs -s 155 -w "$work/spoken.wav" -f "$here/commentary.txt"
sox "$work/spoken.wav" -r 44100 -c 1 -b 16 -e signed-integer -t raw "$work/samples.raw" \
    gain -n -3 pad 0.2 0.3
python3 "$here/wave_chunks.py" "$work/samples.raw" "$here/../assets/commentary.wav"
