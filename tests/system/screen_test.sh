#!/usr/bin/env bash
# The real program on one desktop (DESKTOP, see desktop_session.sh): the black
# backdrop over the whole screen with the cream panel centred on it; where
# there is input, the keyboard focus on the panel, Return clicking the focused
# button, a click on the backdrop leaving the run undisturbed, and the close
# cross and the desktop's close shortcut each ending the program with code 0.
set -euo pipefail
binary=$1
. "$(dirname "$0")/desktop_session.sh"

start_program
check_pixel "backdrop, bottom right" $((W - 1)) $((H - 1)) 000000
check_pixel "backdrop, top right" $((W - 1)) 0 000000
check_pixel "backdrop just left of the panel" $((px - 1)) $((py + 300)) 000000
check_pixel "backdrop just below the panel" $((px + 400)) $((py + 600)) 000000
check_pixel "panel, top left" $px $py F7F7EF
check_pixel "panel, bottom right" $((px + 799)) $((py + 599)) F7F7EF
check_pixel "plot corner" $((px + 106)) $((py + 42)) F7F7EF
check_pixel "x axis" $((px + 200)) $((py + 40 + 249)) 000000
check_pixel "x axis, 2 px" $((px + 200)) $((py + 40 + 250)) 000000
check_pixel "below the x axis" $((px + 200)) $((py + 40 + 251)) F7F7EF
check_pixel "y axis" $((px + 104 + 344)) $((py + 100)) 000000
check_pixel "marker centre is white" $((px + 449 + 4)) $((py + 290 + 4)) FFFFFF
check_pixel "marker outline, left" $((px + 439)) $((py + 290)) 000000
if ! $has_input; then
    report "screen test [$DESKTOP]"
    exit 0
fi

if [ "${DESKTOP#weston-nested}" = "$DESKTOP" ]; then
    # The first slider has the focus: ten steps down put the start 1 m lower.
    key --repeat 10 Down
    expect_within "the keys did not reach the first slider" marker_at 453 $((290 + 22 + 4))
    key --repeat 10 Up
    expect_within "the marker did not come back" marker_at 453 294
    # Tab to Start; Return clicks it: the run shows its position readouts.
    key Tab Return
    expect_within "Return did not click Start" readouts_shown
else
    click $((px + 309)) $((py + 20))   # Start
fi

# A click on the backdrop during the run: the panel stays in front and the run goes on.
expect_within "the run did not start" readouts_shown
click 5 5
shot
check_pixel "panel after clicking the backdrop" $((px + 2)) $((py + 2)) F7F7EF
expect "Pauza is disabled after a click on the backdrop" [ "$(darkest $((px + 366)) $((py + 12)) 60 16)" -lt 80 ]
expect "program ended after a click on the backdrop" kill -0 "$app_pid"
quit_by_cross

if [ "$DESKTOP" = x11 ] || [ "$DESKTOP" = openbox ]; then
    # A run sends the window only the places that change. Paused, the screen
    # must equal the whole window sent afresh: a screen-sized window is put
    # over it and taken away, and the program repaints everything it covered.
    start_program
    key Tab Tab
    key --repeat 20 Up                  # vy0 = 2 m/s
    key Tab
    key --repeat 12 Down                # ay0 = -1.2 m/s²
    key Tab Tab
    key --repeat 15 Right               # vx0 = 1.5 m/s
    click $((px + 662)) $((py + 560))   # Vektor rychlosti
    click $((px + 662)) $((py + 584))   # Složky vektoru rychlosti
    click $((px + 309)) $((py + 20))    # Start
    expect_within "the run did not start" readouts_shown
    left_start() { ! marker_at 453 294; }
    expect_within "the body did not move" left_start
    click $((px + 397)) $((py + 20))    # Pauza
    # Off the panel, the pointer's crossings as the cover comes and goes
    # change no control's hover look.
    xdotool mousemove $((px - 20)) $((py + 300))
    # Crops as PPM: pixels only, where a PNG carries the time it was written.
    panel_crop() { convert "$work/shot.png" -crop "800x600+$px+$py" +repage "$work/$1.ppm"; }
    # The button reads "Pokračovat", wider than "Pauza", once the run is paused.
    paused_shown() { [ "$(darkest $((px + 370)) $((py + 14)) 9 12)" -lt 80 ]; }
    settled() {
        shot && paused_shown || return 1
        panel_crop now
        cmp -s "$work/now.ppm" "$work/paused.ppm" && return 0
        cp "$work/now.ppm" "$work/paused.ppm"
        return 1
    }
    expect_within "the panel did not settle after Pauza" settled
    /usr/bin/python3 - <<'PY'
from Xlib import X, display
d = display.Display()
s = d.screen()
cover = s.root.create_window(0, 0, s.width_in_pixels, s.height_in_pixels, 0, s.root_depth,
                             background_pixel=0xFF00FF, override_redirect=True,
                             event_mask=X.StructureNotifyMask | X.ExposureMask)
cover.map()
while d.next_event().type != X.Expose:
    pass
cover.destroy()
d.sync()
PY
    same_as_paused() { shot && panel_crop now && cmp -s "$work/now.ppm" "$work/paused.ppm"; }
    differing() {  # where the panel now differs from the paused one, as the panel's WxH+X+Y
        convert "$work/now.ppm" "$work/paused.ppm" -compose difference -composite -trim -format "%wx%h%X%Y" info:
    }
    wait_for "$patience" same_as_paused ||
        fail "the screen after a run differs from the window repainted whole, in $(differing)"
    checks=$((checks + 1))
    quit_by_cross
fi

if [ "$DESKTOP" = openbox ]; then
    # The desktop's close shortcut ends the program; the panel does not come back.
    start_program
    key alt+F4
    expect_exit_0 "Alt+F4"
fi
report "screen test [$DESKTOP]"
