#!/usr/bin/env bash
# Draws the program's pictures into assets/ with ImageMagick: the title, the two
# commentary icons, the close cross and the window icon.
set -euo pipefail
cd "$(dirname "$0")/../assets"
cream='#F7F7EF'
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf

# Title, 165 × 30.
width() { convert -font "$font" -pointsize "$2" "label:$1" -format %w info:; }
title() {
    local words=$1 out=$2 points=19
    # A longer translation in a smaller size, so that it fits the picture;
    # one that would be too small to read from the back row on two lines.
    while [ "$(width "$words" "$points")" -gt 157 ] && [ "$points" -gt 14 ]; do
        points=$((points - 1))
    done
    if [ "$(width "$words" "$points")" -gt 157 ]; then
        words=${words/ /$'\n'}
        points=13
        while [ "$(width "$words" "$points")" -gt 157 ]; do
            points=$((points - 1))
        done
    fi
    # Czech's is the designed JPEG; the others take a third of its bytes in
    # the page as PNGs of 16 colours.
    local format=(-quality 92 "$out")
    [ "${out%.png}" = "$out" ] || format=(-colors 16 "PNG8:$out")
    convert -size 165x30 "xc:$cream" -font "$font" -pointsize "$points" -fill '#1F3F8F' \
        -gravity west -annotate +4+0 "$words" "${format[@]}"
}
title 'Složený pohyb' title.jpg
# Each other language's title, its words from the catalogue.
for code in $(grep -v '^#' ../po/LINGUAS); do
    [ "$code" = cs ] && continue
    words=$(/usr/bin/python3 -c 'import polib, sys; print(polib.pofile(sys.argv[1]).find("Složený pohyb").msgstr)' \
            "../po/$code.po")
    title "$words" "title-$code.png"
done

# Speaker at rest (grey) and highlighted (orange with sound waves), 32 × 32.
speaker() {
    local body=$1 waves=$2 out=$3
    convert -size 32x32 "xc:$cream" -stroke none -fill "$body" \
        -draw 'polygon 4,12 10,12 18,5 18,27 10,20 4,20' \
        -fill none -stroke "$waves" -strokewidth 2 \
        -draw 'arc 14,10 24,22 -50,50' -draw 'arc 14,6 30,26 -50,50' \
        -type TrueColor "BMP3:$out"
}
speaker '#505050' '#909090' speaker_off.bmp
speaker '#E06000' '#FF9900' speaker_on.bmp

# Close cross, 10 × 10.
convert -size 10x10 "xc:$cream" -stroke black -strokewidth 2 \
    -draw 'line 1,1 8,8' -draw 'line 8,1 1,8' -type TrueColor BMP3:close.bmp

# Window icon, 64 × 64: a thrown body's trail over a coordinate cross; drawn
# again at the sizes desktops and browsers ask for (the page's app icons).
icon() {
    local size=$1 out=$2
    local k
    k=$(echo "$size / 64" | bc -l)
    convert -size "${size}x${size}" "xc:$cream" -affine "$k,0,0,$k,0,0" -stroke black -strokewidth 2 \
        -draw 'line 4,56 60,56' -draw 'line 8,60 8,4' \
        -fill none -stroke '#FF9900' -strokewidth 4 -draw 'bezier 8,56 26,-8 44,-8 58,54' \
        -stroke black -strokewidth 1 -fill white -draw 'circle 44,20 44,26' "$out"
}
convert -size 64x64 "xc:$cream" -stroke black -strokewidth 2 \
    -draw 'line 4,56 60,56' -draw 'line 8,60 8,4' \
    -fill none -stroke '#FF9900' -strokewidth 4 -draw 'bezier 8,56 26,-8 44,-8 58,54' \
    -stroke black -strokewidth 1 -fill white -draw 'circle 44,20 44,26' icon.png
convert icon.png -filter point -resize 128x128 icon128.png
for size in 180 192 512; do
    icon "$size" "icon-$size.png"
done
# The same pixels in fewer bytes (Debian's zopfli): the page's folder counts each.
for png in icon.png icon128.png icon-180.png icon-192.png icon-512.png; do
    zopflipng -y --iterations=30 --filters=0me "$png" "$png" >/dev/null
done
