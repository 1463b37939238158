#!/usr/bin/env bash
# The program's answers before any window: --help and --version without a
# desktop, an unknown argument refused with exit code 2, and a desktop out of
# reach told as one line with exit code 1 rather than an abort.
set -uo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work"

checks=0
fail() { echo "FAIL: $*"; exit 1; }
# name, expected exit code, then the command line after env's settings.
run() {
    local name=$1 want=$2 code
    shift 2
    env "$@" >"$work/out" 2>"$work/err"
    code=$?
    [ "$code" -eq "$want" ] ||
        fail "$name: exit code $code, expected $want; printed: $(cat "$work/out" "$work/err")"
    checks=$((checks + 1))
}
has() {  # name file text
    grep -qF -- "$3" "$work/$2" || fail "$1: '$3' not in $(cat "$work/$2")"
    checks=$((checks + 1))
}
one_line() {  # name file text: the file is that one line
    [ "$(wc -l <"$work/$2")" -eq 1 ] || fail "$1: more than one line: $(cat "$work/$2")"
    has "$1" "$2" "$3"
}

run "--help" 0 "$binary" --help
has "--help" out "--version"
has "--help" out "Použití (usage): kinovra"
run "-h" 0 "$binary" -h
has "-h" out "--help"
run "--version" 0 "$binary" --version
one_line "--version" out "kinovra 1.0.0"
run "-v" 0 "$binary" -v
has "-v" out "kinovra 1.0.0"

for argument in --bogus -x extra "--help=now"; do
    run "$argument" 2 "$binary" "$argument"
    one_line "$argument" err "kinovra --help"
    [ ! -s "$work/out" ] || fail "$argument: printed to standard output"
done
run "--help with more" 2 "$binary" --help extra

# A free display number: no socket for it.
n=$((RANDOM % 1000 + 1000))
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
no_desktop="needs a graphical desktop, X11 or Wayland"
run "no display" 1 "$binary"
one_line "no display" err "$no_desktop"
run "display out of reach" 1 DISPLAY=":$n" "$binary"
one_line "display out of reach" err "$no_desktop"
run "Wayland out of reach" 1 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kinovra-none "$binary"
has "Wayland out of reach" err "$no_desktop"
echo "command line test: $checks passed, 0 failed"
