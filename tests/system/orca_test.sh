#!/usr/bin/env bash
# What a blind pupil hears: Debian's screen reader, Orca, on the real program
# (openbox on a private display, a private session and AT-SPI bus), keys
# pressed as a pupil presses them, and what Orca says read from its own
# debug log ("SPEECH OUTPUT: '…'").
# usage: with_null_sink.sh orca_test.sh build/kinovra
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
DESKTOP=openbox
. "$here/desktop_session.sh"

# The screen reader started after the program, as a pupil may start it:
# the program's accessibility wakes when Orca raises the screen reader flag.
start_accessibility_bus no-screen-reader
start_program
. "$here/orca_session.sh"
expect_heard "Počáteční poloha y" "Orca's start"
expect_heard "0.00 m" "Orca's start"

# A slider's steps are heard as its readout, each one.
mark_now
key Down
expect_heard "-0.10 m" "Down on the first slider"
mark_now
key Up
expect_heard "0.00 m" "Up on the first slider"

# An acceleration with its unit as the panel shows it.
mark_now
key Tab Tab Tab
expect_heard "Zrychlení ve směru y" "Tab to the y acceleration"
expect_heard "0.00 m/s²" "Tab to the y acceleration"

# The commentary and the cross after the designed controls.
mark_now
key Tab Tab Tab Tab Tab Tab Tab Tab
expect_heard "Mluvený komentář" "Tab past the check boxes"
mark_now
key Tab
expect_heard "Zavřít program" "Tab from the commentary"

# The backdrop's controls after the panel's, then the panel's first again.
mark_now
key Tab
expect_heard "Měření" "Tab from the cross"
mark_now
key Tab
expect_heard "Klávesy" "Tab from Měření"
mark_now
key Tab
expect_heard "Jazyk: Čeština" "Tab from Klávesy"

# Start from the keyboard: the focus goes to Pauza, which now acts.
mark_now
key Tab Tab space
expect_heard "Pauza" "Space on Start"
expect_heard "Start" "Space on Start"

hear_the_run

# Orca restarted while the run waits paused: the new one hears it go on.
stop_orca
start_orca
mark_now
key space
expect_heard "Pokračování" "Space on Pokračovat with Orca restarted"

# The measurement panel, a window of its own: opened by M, reached by Tab
# after the panel's controls and left again to the backdrop's Měření; Krok
# steps the paused flight and says its instant; T switches the marks;
# the two options' check boxes are read by their names; Kopírovat says
# what it put on the clipboard; Tabulka hodnot shows the table, whose
# first row says its colour and whose Ctrl+C copies.
mark_now
key period
expect_heard "Pauza, t = " "a full stop while running"
mark_now
key m
expect_heard "Měření otevřeno" "M"
mark_now
key Tab Tab Tab Tab Tab Tab  # from Pokračovat (the sliders wait): Znovu … the cross, Krok
expect_heard "Krok push button" "Tab past the cross"
mark_now
key space
expect_heard "Pauza, t = " "Space on Krok"
mark_now
key Tab
expect_heard "Časové značky check box" "Tab from Krok"
mark_now
key t
expect_heard "Časové značky zapnuty" "T"
mark_now
key Tab
expect_heard "Barvy pro barvoslepé check box" "Tab from Časové značky"
mark_now
key Tab
expect_heard "Zastavit na okraji check box" "Tab from Barvy pro barvoslepé"
mark_now
key Tab
expect_heard "Kopírovat push button" "Tab from Zastavit na okraji"
mark_now
key space
expect_heard "Zkopírováno do schránky: " "Space on Kopírovat"
mark_now
key Tab
expect_heard "Uložit CSV push button" "Tab from Kopírovat"
mark_now
key Tab
expect_heard "Tabulka hodnot check box not checked" "Tab from Uložit CSV"
mark_now
key space
expect_heard "checked" "Space on Tabulka hodnot"
mark_now
key Tab
expect_heard "Grafy check box not checked" "Tab from Tabulka hodnot"
mark_now
key Tab
expect_heard "table with " "Tab into the table"
mark_now
key Down
expect_heard "oranžová" "Down in the table"
mark_now
key ctrl+c
expect_heard "Zkopírováno do schránky: " "Ctrl+C in the table"
mark_now
key Tab
expect_heard "Zavřít měření push button" "Tab from the table"
mark_now
key Tab
expect_heard "Měření push button" "Tab from the close control"
mark_now
key shift+Tab
expect_heard "Zavřít měření push button" "Shift+Tab from Měření"
mark_now
key space
expect_heard "Měření zavřeno" "Space on the close control"

# The language control lists the languages by their own names; Ukrainian
# picked, then English: a slider heard by its name and value in each. Tab
# goes back to the panel's control that had the focus, Pokračovat; Znovu
# ends the run, so that the sliders take the focus again (from the
# backdrop's last control Tab goes on to the panel's first).
mark_now
key Tab Tab
expect_heard "Jazyk: Čeština" "Tab to the language"
mark_now
key space
expect_heard "Čeština" "Space on the language"
mark_now
key Tab
expect_heard "Українська" "Tab in the list of languages"
mark_now
key space
expect_heard "Мова: Українська" "Space on Українська"
mark_now
key Tab
expect_heard "Продовжити" "Tab from the language, in Ukrainian"
mark_now
key Tab space
expect_heard "Знову" "Space on Знову"
mark_now
key Tab
expect_heard "Швидкість анімації" "Tab from Знову"
expect_heard "звичайна" "Tab from Знову"
mark_now
key Tab Tab Tab Tab Tab Tab Tab
expect_heard "Мова: Українська" "Tab on to the language"
mark_now
key space
expect_heard "Українська" "Space on the language, in Ukrainian"
mark_now
key Tab Tab space
expect_heard "Language: English" "Space on English"
mark_now
key Tab
expect_heard "Initial position y" "Tab from the language, in English"
expect_heard "0.00 m" "Tab from the language, in English"

mark=0
echo "--- what Orca said, in order:"
said | tr '\n' '|'
echo
quit_by_cross
report "screen reader (Orca) test"
