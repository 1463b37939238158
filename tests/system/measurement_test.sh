#!/usr/bin/env bash
# The measurement panel on a window manager's desktop at a school PC's
# screen size (SCREEN_WIDTH × SCREEN_HEIGHT): opened by M, the window stands
# beside the panel with its frame, covering none of it, both on the screen;
# the panel shows exactly the pixels it showed before, only moved; closed by
# M, the panel is back in the centre.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
DESKTOP=openbox
. "$here/desktop_session.sh"

start_program
shot
convert "$work/shot.png" -crop "800x600+$px+$py" +repage "$work/closed.png"

key m
measurement_window() { DISPLAY=$outer_display xdotool search --onlyvisible --name '^Měření' 2>/dev/null | head -n 1; }
measurement_open() { [ -n "$(measurement_window)" ]; }
expect_within "M did not open the measurement window" measurement_open
id=$(measurement_window)
# Its frame as the window manager draws it: the client's place and the
# frame's extents (left, right, top, bottom).
framed() {
    local geometry extents
    geometry=$(DISPLAY=$outer_display xdotool getwindowgeometry --shell "$id")
    extents=$(DISPLAY=$outer_display xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    [ -n "$extents" ] || return 1
    eval "$geometry"
    read -r fl fr ft fb <<<"$extents"
    m_left=$((X - fl)) m_top=$((Y - ft)) m_right=$((X + WIDTH + fr)) m_bottom=$((Y + HEIGHT + fb))
}
expect_within "no frame for the measurement window" framed
# The panel's left edge: its background's first pixel on its third row.
find_panel() {
    shot || return 1
    left=$(convert "$work/shot.png" -crop "${W}x1+0+$((py + 2))" +repage txt:- |
        awk -F'[,:]' '/#F7F7EF/ { print $1; exit }')
    [ -n "$left" ]
}
panel_aside() { find_panel && [ "$left" -ne "$px" ]; }
panel_centred() { find_panel && [ "$left" -eq "$px" ]; }
expect_within "the panel did not move aside for the measurement window" panel_aside
echo "[${W}x${H}] panel at x $left, measurement window framed at $m_left,$m_top to $m_right,$m_bottom"
expect "the measurement window off the screen" \
    test "$m_left" -ge 0 -a "$m_top" -ge 0 -a "$m_right" -le "$W" -a "$m_bottom" -le "$H"
expect "the panel off the screen" test "$left" -ge 0 -a $((left + 800)) -le "$W"
expect "the measurement window covers the panel" \
    test "$m_left" -ge $((left + 800)) -o "$m_right" -le "$left" -o "$m_top" -ge $((py + 600)) -o "$m_bottom" -le "$py"
convert "$work/shot.png" -crop "800x600+$left+$py" +repage "$work/open.png"
same_panel() { [ "$(compare -metric AE "$work/closed.png" "$work/open.png" null: 2>&1)" = 0 ]; }
expect "the panel's pixels changed beside the measurement window" same_panel

key m
expect_within "M did not close the measurement window" eval '! measurement_open'
expect_within "the panel is not back in the centre" panel_centred
quit_by_cross
report "measurement window test (${W}x${H})"
