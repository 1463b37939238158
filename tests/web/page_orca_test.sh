#!/usr/bin/env bash
# What a blind pupil hears on the page: Orca on a private desktop (openbox,
# a private session and AT-SPI bus), the page in a browser's own window,
# keys pressed as a pupil presses them.
# usage: with_null_sink.sh page_orca_test.sh chromium|firefox|webkit build-web/site/index.html
set -euo pipefail
engine=$1
page=$(realpath "$2")
here=$(cd "$(dirname "$0")/../system" && pwd)
binary=/bin/false  # no program of ours: the browser is started here
DESKTOP=openbox
. "$here/desktop_session.sh"
# Not reading the whole page aloud at its load (Orca's default on the web):
# that reading moves the focus through the page while the test presses keys.
orca_settings='"sayAllOnLoad": false'
. "$here/orca_session.sh"

mark_now
case "$engine" in
    chromium)
        # No offer to translate the Czech page: it would take the focus.
        mkdir -p "$work/browser/Default"
        echo '{"translate": {"enabled": false}}' >"$work/browser/Default/Preferences"
        chromium --no-sandbox --force-renderer-accessibility --no-first-run --no-default-browser-check \
            --disable-background-networking --disable-features=Translate,TranslateUI --test-type --user-data-dir="$work/browser" --window-size=1200,900 \
            --window-position=0,0 --app="file://$page?lang=cs" >"$work/app.log" 2>&1 & ;;
    firefox)
        # A quiet profile: no first-run pages, no notices in a bar.
        mkdir -p "$work/browser"
        for pref in '"browser.shell.checkDefaultBrowser", false' '"app.update.enabled", false' \
                    '"datareporting.policy.dataSubmissionEnabled", false' \
                    '"datareporting.policy.dataSubmissionPolicyBypassNotification", true' \
                    '"browser.startup.homepage_override.mstone", "ignore"' \
                    '"network.captive-portal-service.enabled", false' '"network.connectivity-service.enabled", false'; do
            echo "user_pref($pref);"
        done >"$work/browser/user.js"
        MOZ_CRASHREPORTER_DISABLE=1 firefox-esr --no-remote --profile "$work/browser" --kiosk \
            "file://$page?lang=cs" >"$work/app.log" 2>&1 & ;;
    webkit)
        # Its command line takes a file's address without a query: Czech as
        # its first language instead.
        LANGUAGE=cs "$(ls /usr/lib/*/webkit*/MiniBrowser | head -n 1)" --geometry=1200x900 "file://$page" \
            >"$work/app.log" 2>&1 & ;;
    *) fail "unknown engine $engine" ;;
esac
pids+=($!)
case "$engine" in
    chromium) expect_heard "Finished loading Kinovra — Skládání pohybů" "the page's start" ;;
    firefox | webkit) expect_heard "Počáteční poloha y" "the page's start" ;;
esac

# The page puts the focus on the first slider; a pupil's first Tab goes on
# to Start. (Whether Orca reads that first focus while it reads the loaded
# page is its own race; the slider is heard when the focus comes back.)
mark_now
key Tab
expect_heard "Start" "the first Tab"

# A slider's steps are heard as its readout, each one.
mark_now
key shift+Tab
expect_heard "Počáteční poloha y" "Shift+Tab back from Start"
expect_heard "0.00 m" "Shift+Tab back from Start"
mark_now
key Down
expect_heard "-0.10 m" "Down on the first slider"
mark_now
key Up
expect_heard "0.00 m" "Up on the first slider"

# A velocity and an acceleration with their units as the panel shows them.
mark_now
key Tab Tab
expect_heard "Počáteční rychlost ve směru y" "Tab to the y velocity"
expect_heard "0.00 m/s" "Tab to the y velocity"
mark_now
key Tab
expect_heard "Zrychlení ve směru y" "Tab to the y acceleration"
expect_heard "0.00 m/s²" "Tab to the y acceleration"

# M on a slider opens the measurement panel: a screen reader passes keys
# through there (its focus mode), where on a button it takes letters for
# its own moves. Not in WebKit: Orca 43's WebKitGTK script stays in browse
# mode on a slider and takes M for its own landmark move (the page test
# opens the panel there and reads its names and tab order).
if [ "$engine" != webkit ]; then
    mark_now
    key m
    expect_heard "Měření otevřeno" "M on a slider"
fi

# Space on Start: the focus goes to Pauza, which now acts, and the run
# says it has started.
mark_now
key shift+Tab
expect_heard "Počáteční rychlost ve směru y" "Shift+Tab to the y velocity"
mark_now
key shift+Tab
expect_heard "Start" "Shift+Tab to Start"
mark_now
key space
expect_heard "Pauza" "Space on Start"
# Pauza is enabled before the focus comes to it: not heard as grayed.
if said | grep -q "grayed"; then
    echo "--- Orca said after Space on Start:"; said
    fail "Pauza was heard as grayed after Space on Start"
fi
checks=$((checks + 1))

# What the run says. Not in WebKit: Orca 43 reads WebKitGTK pages with a
# script of its own that has no live regions, and WebKitGTK sends no event
# when the region's text changes; the page test checks the region's text
# in WebKit as in the other engines.
if [ "$engine" != webkit ]; then
    expect_heard "Start" "Space on Start"
    hear_the_run
fi

# The commentary and the cross come after the designed controls (those
# disabled during a run are passed over).
# What Orca says when the focus comes to a control: its name and role.
focus_count() { said | grep -cE "(push button|check box|slider)" || true; }
focus_count_above() { [ "$(focus_count)" -gt "$1" ]; }
# Tab, a control at a time as Orca names each, until it says the one wanted.
tab_until_heard() {  # wanted, from where, and Tab or shift+Tab
    mark_now
    tabs=0
    until heard "$1"; do
        tabs=$((tabs + 1))
        [ "$tabs" -le 15 ] || { echo "--- Orca said:"; said | tail -n 30; fail "15 Tabs $2 and not $1"; }
        before=$(focus_count)
        key "${3:-Tab}"
        wait_for "$patience" focus_count_above "$before" ||
            { echo "--- Orca said:"; said | tail -n 30; fail "Orca said no control after Tab $tabs $2"; }
    done
    checks=$((checks + 1))
}
tab_until_heard "Mluvený komentář" "from the run's button"
mark_now
key Tab
expect_heard "Zavřít program" "Tab from the commentary"

# A screen reader started after the page (or restarted on it) reads it.
stop_orca
start_orca
mark_now
key shift+Tab
expect_heard "Mluvený komentář" "Shift+Tab with Orca started after the page"

# Tab goes on from the cross to the measurement panel's Krok, Časové
# značky, Barvy pro barvoslepé, Zastavit na okraji, Kopírovat, Uložit CSV
# and Tabulka hodnot, which shows the table, whose first row says its
# colour, then its close control; Esc in it closes it, and says so.
if [ "$engine" != webkit ]; then
    mark_now
    key Tab Tab
    expect_heard "Krok" "Tab past the cross"
    mark_now
    key Tab
    expect_heard "Časové značky" "Tab from Krok"
    mark_now
    key Tab
    expect_heard "Barvy pro barvoslepé" "Tab from Časové značky"
    mark_now
    key Tab
    expect_heard "Zastavit na okraji" "Tab from Barvy pro barvoslepé"
    mark_now
    key Tab
    expect_heard "Kopírovat" "Tab from Zastavit na okraji"
    mark_now
    key Tab
    expect_heard "Uložit CSV" "Tab from Kopírovat"
    mark_now
    key Tab
    expect_heard "Tabulka hodnot" "Tab from Uložit CSV"
    mark_now
    key space
    expect_heard "pressed" "Space on Tabulka hodnot"
    mark_now
    key Tab Tab
    expect_heard "table" "Tab from Grafy into the table"
    mark_now
    key Down
    expect_heard "oranžová" "Down in the table"
    mark_now
    key Tab
    expect_heard "Zavřít měření push button" "Tab from the table"
    mark_now
    key Escape
    expect_heard "Měření zavřeno" "Esc in Měření"
fi

# The backdrop's controls after the panel's: Měření, Klávesy, the language
# and, where the browser offers full screen, its control, each heard by its
# name and role.
# Klávesy shows the list of keys, read out (not in WebKit: no live regions
# there) with the focus on its Zavřít; Esc closes it, the focus back on the
# panel. Měření opens the measurement panel, whose close control comes
# before it; that control closes the panel, the focus going on to Měření.
tab_to_the_cross() { tab_until_heard "Zavřít program" "$1"; }
tab_to_the_cross "from the panel's controls"
mark_now
key Tab
expect_heard "Měření push button" "Tab from the cross"
mark_now
key Tab
expect_heard "Klávesy push button" "Tab from Měření"
mark_now
key Tab
expect_heard "Jazyk: Čeština push button" "Tab from Klávesy"
mark_now
key Tab
expect_heard "Na celou obrazovku push button" "Tab from the language"
mark_now
key shift+Tab
expect_heard "Jazyk: Čeština push button" "Shift+Tab from the full-screen control"
mark_now
key shift+Tab
expect_heard "Klávesy push button" "Shift+Tab from the language"
mark_now
key space
expect_heard "Zavřít push button" "Space on Klávesy"
[ "$engine" = webkit ] || expect_heard "Klávesy. Mezerník: Start, Pauza, Pokračovat. Tečka: " "Space on Klávesy"
# The focus on the panel's first control: in WebKit Orca says nothing of it
# after Esc, and the next Tab goes on from it.
mark_now
key Escape
case "$engine" in
    webkit)
        mark_now
        key Tab
        expect_heard "Znovu push button" "Tab after Esc in the list of keys" ;;
    *) expect_heard "Pokračovat push button" "Esc in the list of keys" ;;
esac
tab_to_the_cross "after the list of keys"
mark_now
key Tab
expect_heard "Měření push button" "Tab from the cross"
mark_now
key space
[ "$engine" = webkit ] || expect_heard "Měření otevřeno" "Space on Měření"
mark_now
key shift+Tab
expect_heard "Zavřít měření push button" "Shift+Tab from Měření"
mark_now
key space
[ "$engine" = webkit ] || expect_heard "Měření zavřeno" "Space on Zavřít měření"
expect_heard "Měření push button" "Space on Zavřít měření"
mark_now
key shift+Tab
expect_heard "Zavřít program" "Shift+Tab from Měření with the measurement panel closed"

# The language control lists the languages by their own names; Ukrainian
# picked, then English: a slider heard by its name and value in each.
# WebKitGTK tells Orca a control's name as it was first given and never again
# (the run's own Pauza and Pokračovat likewise), so a language picked is
# heard in Chromium and Firefox.
if [ "$engine" != webkit ]; then
    mark_now
    key Tab Tab Tab
    expect_heard "Jazyk: Čeština push button" "Tab to the language"
    mark_now
    key space
    expect_heard "Čeština" "Space on the language"
    mark_now
    key Tab
    expect_heard "Українська" "Tab in the list of languages"
    mark_now
    key space
    expect_heard "Мова: Українська" "Space on Українська"
    # Backwards, as Tab from the backdrop's last control leaves some browsers'
    # page: Знову ends the paused run, so that the sliders take the focus again.
    tab_until_heard "Знову" "back in Ukrainian" shift+Tab
    mark_now
    key space shift+Tab
    expect_heard "Проєкція прискорення на вісь x" "Shift+Tab from Знову"
    expect_heard "0,00 м/с²" "Shift+Tab from Знову"
    tab_until_heard "Мова: Українська" "on to the language"
    mark_now
    key space
    expect_heard "Українська" "Space on the language, in Ukrainian"
    mark_now
    key Tab Tab space
    expect_heard "Language: English" "Space on English"
    tab_until_heard "Animation speed" "back in English" shift+Tab
    expect_heard "normal" "the speed slider in English"
fi

mark=0
echo "--- what Orca said, in order:"
said | tr '\n' '|'
echo
report "screen reader (Orca) on the page in $engine"
