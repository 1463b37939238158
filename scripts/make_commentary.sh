#!/usr/bin/env bash
# Speaks the commentary in each language of the catalogue and stores it as
# assets/commentary.wav (Czech) and assets/commentary-<code>.wav: 16-bit PCM,
# mono, 44100 Hz, with a broadcast-extension chunk before "fmt " and
# descriptive LIST/INFO chunks before and after "data". The text of each is
# scripts/commentary.txt or scripts/commentary-<code>.txt.
#
# Each language has the most natural voice Debian's main archive offers for
# it: English the HTS voice of Festival (festvox-us-slt-hts); the others
# espeak-ng (espeak-ng), as there is no other free voice for them there. The
# Czech recording is kept as it stands (Festival's Czech voices would be a
# change of the program's voice); sox dithers at random, so it would differ.
#
# Needs espeak-ng, festival, festvox-us-slt-hts and sox.
# usage: make_commentary.sh [code…]   makes the recordings missing, or those named
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
assets="$here/../assets"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# code and voice; each recording is described in its language from the catalogue.
languages=(
    "cs|espeak-ng cs"
    "uk|espeak-ng uk"
    "sk|espeak-ng sk"
    "en|festival cmu_us_slt_arctic_hts"
    "pl|espeak-ng pl"
    "de|espeak-ng de"
)

wanted=" $* "
for entry in "${languages[@]}"; do
    IFS='|' read -r code voice <<<"$entry"
    if [ "$code" = cs ]; then text="$here/commentary.txt" out="$assets/commentary.wav"
    else text="$here/commentary-$code.txt" out="$assets/commentary-$code.wav"; fi
    if [ $# -gt 0 ]; then [[ "$wanted" == *" $code "* ]] || continue
    elif [ -e "$out" ]; then continue; fi
    read -r engine name <<<"$voice"
    case "$engine" in
        espeak-ng) espeak-ng -v "$name" -s 155 -w "$work/spoken.wav" -f "$text"; software="espeak-ng, sox" ;;
        festival) text2wave -eval "(voice_$name)" -o "$work/spoken.wav" "$text"; software="Festival ($name), sox" ;;
    esac
    # -R: the same dither each time, so that a recording made again is the same.
    sox -R "$work/spoken.wav" -r 44100 -c 1 -b 16 -e signed-integer -t raw "$work/samples.raw" \
        gain -n -3 pad 0.2 0.3
    /usr/bin/python3 "$here/wave_chunks.py" "$work/samples.raw" "$out" "$code" "$software"
    echo "$out: $(( $(stat -c %s "$work/samples.raw") / 88200 )) s"
done
