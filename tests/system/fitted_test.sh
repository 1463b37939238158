#!/usr/bin/env bash
# The real program fitted to a screen (SCREEN_WIDTH × SCREEN_HEIGHT) on a
# window manager's desktop: the panel as large as fits, centred; at 800 × 600
# its designed pixels; opened by M, the measurement panel beside it, both on
# the screen, neither covering the other, its table's headings and first row
# whole; closed by M, the panel as large as before, and opened and closed
# with nothing else done, its pixels as before; the plot's edges in the
# panel's colour.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
DESKTOP=openbox
KINOVRA_SCALE=
. "$here/desktop_session.sh"

# The panel's cream, found on the screen: its left and right on the row
# through the middle of its height, its top and bottom on a column near its left.
find_panel() {
    shot || return 1
    local row=$1 column
    read -r left right < <(convert "$work/shot.png" -crop "${W}x1+0+$row" +repage txt:- |
        awk -F'[,:]' '/#F7F7EF/ { if (first == "") first = $1; last = $1 } END { print first, last }')
    [ -n "$left" ] || return 1
    column=$((left + 3))
    read -r top bottom < <(convert "$work/shot.png" -crop "1x${H}+$column+0" +repage txt:- |
        awk -F'[,:]' '/#F7F7EF/ { if (first == "") first = $2; last = $2 } END { print first, last }')
    [ -n "$top" ]
}
near() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; exit !(d <= 2 && d >= -2) }'; }
# The panel as the screen's size says: as large as fits, centred on whole
# designed pixels.
read -r scale want_left want_top want_width want_height < <(awk -v w="$W" -v h="$H" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    l = int((w / s - 800) / 2); t = int((h / s - 600) / 2)
    printf "%.6f %d %d %d %d\n", s, l * s + 0.5, t * s + 0.5, 800 * s + 0.5, 600 * s + 0.5 }')
fitted() {
    find_panel $((want_top + want_height / 2)) &&
        near "$left" "$want_left" && near "$top" "$want_top" &&
        near $((right - left + 1)) "$want_width" && near $((bottom - top + 1)) "$want_height"
}

left=- top=- right=- bottom=-
start_accessibility_bus
start_program
expect_within "the panel is not fitted at $scale: found $left,$top to $right,$bottom" fitted
echo "[${W}x${H}] panel at $left,$top to $right,$bottom (scale $scale)"
closed_left=$left

if [ "$W" = 800 ] && [ "$H" = 600 ]; then
    # The designed pixels, but for the backdrop's three controls over the
    # panel's free places.
    mask=(-fill black -draw "rectangle 180,6 263,33" -draw "rectangle 527,6 554,33" -draw "rectangle 593,6 618,33")
    convert "$work/shot.png" -crop 800x600+0+0 +repage "${mask[@]}" "$work/now.png"
    convert "$here/../reference/01_start_up.png" "${mask[@]}" "$work/reference.png"
    differing=$(compare -metric AE "$work/now.png" "$work/reference.png" null: 2>&1 || true)
    expect "the panel's pixels differ from the designed ones in $differing places" [ "$differing" = 0 ]
fi

# The plot's surface is whole device pixels, which may end short of its
# control by a fraction of one: beyond it, right of the plot and below it,
# the panel's cream, not what the window held there.
on_panel() { awk -v s="$scale" -v o="$1" -v d="$2" 'BEGIN { printf "%d", o + d * s + 0.5 }'; }
expect "a dark column right of the plot" \
    [ "$(darkest "$(on_panel "$want_left" 790)" "$(on_panel "$want_top" 330)" "$(on_panel 0 9)" "$(on_panel 0 190)")" -gt 200 ]
expect "a dark row below the plot" \
    [ "$(darkest "$(on_panel "$want_left" 106)" "$(on_panel "$want_top" 538)" "$(on_panel 0 54)" "$(on_panel 0 6)")" -gt 200 ]

# Beside it: the panel shrunk so that the two fill the screen's width, the
# backdrop's gap between them (both are cream). The toolkit draws nothing
# smaller than its pixels: on a screen narrower than the two at one pixel
# each, the measurement panel takes what room there is, its table scrolling.
read -r open_scale open_top narrow < <(awk -v w="$W" -v h="$H" 'BEGIN {
    s = w / 1164 < h / 600 ? w / 1164 : h / 600; n = s < 1; if (n) s = 1
    printf "%.6f %d %d\n", s, int((h / s - 600) / 2), n }')
at() { awk -v s="$open_scale" -v d="$1" 'BEGIN { printf "%d", d * s + 0.5 }'; }
beside() {
    shot || return 1
    local y
    y=$(at $((open_top + 3)))
    [ "$(pixel 2 "$y")" = F7F7EF ] && [ "$(pixel $(($(at 800) - 3)) "$y")" = F7F7EF ] &&
        [ "$(pixel "$(at 802)" "$y")" = 000000 ] && [ "$(pixel $(($(at 804) + 2)) "$y")" = F7F7EF ] &&
        [ "$(pixel $((W - 3)) "$y")" = F7F7EF ]
}
opened() {
    if [ "$narrow" = 1 ]; then
        expect "the measurement panel did not open" env TABLE_CHECK=opened /usr/bin/python3 "$here/atspi_table.py"
    else
        expect_within "M did not open the measurement panel beside the panel" beside
    fi
}
closed() {
    [ "$narrow" = 1 ] || expect_within "M did not close the measurement panel" eval '! beside'
    expect_within "the panel is not fitted again after closing" fitted
}

# Opened and closed with nothing done meanwhile, the panel as before to the
# pixel: the scale comes back exactly, not a rounding away from it. Fusion
# draws a slider's tick marks in its groove's blue when it has just drawn the
# groove, in grey when it took the groove from its cache: not the scale's doing.
panel_pixels() {  # file: the panel in the last screenshot
    convert "$work/shot.png" -crop "${want_width}x${want_height}+${want_left}+${want_top}" +repage \
        -fill '#B0B0AB' -opaque '#00569A' "$1"
}
as_before() {
    shot && panel_pixels "$work/after.png" || return 1
    differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
    [ "$differing" = 0 ]
}
panel_pixels "$work/before.png"
key m
opened
key m
closed
wait_for "$patience" as_before ||
    fail "after opening and closing the measurement panel, the panel's pixels differ in $differing places"
checks=$((checks + 1))

key m
opened
# A flight for the table to hold.
key space
if [ "$narrow" != 1 ]; then
    echo "[${W}x${H}] measurement panel beside the panel at scale $open_scale"
    expect "the table's headings or first row not whole" /usr/bin/python3 "$here/atspi_table.py"
fi
key space
key m
closed
expect "the panel is not where it was" near "$left" "$closed_left"
key alt+F4
expect_exit_0 "Alt+F4"
report "fitted screen test (${W}x${H})"
