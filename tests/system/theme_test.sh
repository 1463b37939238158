#!/usr/bin/env bash
# The real program under a foreign desktop look (THEME): the GTK platform
# theme with a dark GTK theme, or another Qt style with dark colours. The
# panel keeps its designed look: dark text on cream for a heading, a readout
# and a check box, light buttons, the whole check-box text, and a click beside
# a slider's thumb paging by two instead of jumping to the click.
set -euo pipefail
binary=$1
. "$(dirname "$0")/desktop_session.sh"
case "${THEME:-}" in
    gtk-dark) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ;;
    style-dark) export QT_STYLE_OVERRIDE=adwaita-dark ;;
    *) fail "THEME must be gtk-dark or style-dark" ;;
esac

start_program
dark_in() {  # name x y w h: some text pixel in the panel rectangle is dark
    local d
    d=$(darkest $((px + $2)) $((py + $3)) "$4" "$5")
    expect "$1 has no dark text (darkest grey $d)" [ "$d" -lt 80 ]
}
dark_in "heading Poloha y" 16 48 60 15
dark_in "readout of trbSY0" 24 72 40 14
dark_in "check box Vektor rychlosti" 672 552 70 15
dark_in "end of Složky vektoru rychlosti" 756 576 30 15
check_pixel "panel" $((px + 2)) $((py + 2)) F7F7EF
check_pixel "backdrop" $((W - 1)) $((H - 1)) 000000
face=$(convert "$work/shot.png" -crop "40x6+$((px + 290))+$((py + 10))" -colorspace gray -format "%[fx:int(255*mean)]" info:)
expect "the Start button is dark (grey $face)" [ "$face" -gt 200 ]

# A click beside the thumb of trbSX0 pages to 0.20 m: the marker moves 4 px right.
click $((px + 104 + 120)) $((py + 560 + 10))
moved() { shot && [ "$(pixel $((px + 459)) $((py + 284)))" = FFFFFF ]; }
expect_within "a click beside the slider's thumb did not page by two" moved
check_pixel "where the marker's left side was" $((px + 441)) $((py + 284)) F7F7EF
quit_by_cross
report "theme test [$THEME]"
