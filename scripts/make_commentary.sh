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

# code  voice  bext description  INFO title  INFO comment
languages=(
    "cs|espeak-ng cs|Komentář k pohybu tělesa|Skládání pohybů|Mluvený komentář"
    "uk|espeak-ng uk|Коментар до руху тіла|Додавання рухів|Голосовий коментар"
    "sk|espeak-ng sk|Komentár k pohybu telesa|Skladanie pohybov|Hovorený komentár"
    "en|festival cmu_us_slt_arctic_hts|Commentary on the motion of the body|Composition of motions|Spoken commentary"
    "pl|espeak-ng pl|Komentarz do ruchu ciała|Składanie ruchów|Komentarz głosowy"
    "de|espeak-ng de|Kommentar zur Bewegung des Körpers|Überlagerung von Bewegungen|Gesprochener Kommentar"
)

wanted=" $* "
for entry in "${languages[@]}"; do
    IFS='|' read -r code voice description title comment <<<"$entry"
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
    python3 "$here/wave_chunks.py" "$work/samples.raw" "$out" "$code" "$description" "$title" "$software" "$comment"
    echo "$out: $(( $(stat -c %s "$work/samples.raw") / 88200 )) s"
done
