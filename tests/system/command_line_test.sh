#!/usr/bin/env bash
# The program's answers before any window: --help and --version without a
# desktop, failing when their answer cannot be written; a bad argument refused
# with exit code 2, named as it was typed; a platform plug-in missing or that
# cannot be loaded, and a desktop out of reach, each told as its own one line
# with exit code 1 rather than an abort. All of it in the language asked for
# by --language or the environment, Czech when none of ours is asked for.
set -uo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
export XDG_RUNTIME_DIR="$work" LANG=C.UTF-8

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

# Bad command lines, then the message each is refused with, the argument named
# as typed: the parser reads "-help" as -h -e -l -p and "---" as an option
# named "-", and has its own English words for a value after --help.
unknown="neznámý argument (unknown argument)"
no_value="volba nepřijímá hodnotu (the option takes no value)"
while IFS='|' read -r arguments message; do
    read -ra argv <<<"$arguments"
    run "$arguments" 2 "$binary" "${argv[@]}"
    one_line "$arguments" err "kinovra: $message; nápověda (help): kinovra --help"
    [ ! -s "$work/out" ] || fail "$arguments: printed to standard output"
done <<CASES
-help|$unknown '-help'
---|$unknown '---'
--=x|$unknown '--=x'
--help=|$no_value '--help='
--help=now|$no_value '--help=now'
-x|$unknown '-x'
-hx|$unknown '-hx'
--nope|$unknown '--nope'
extra|$unknown 'extra'
--help extra|$unknown 'extra'
-- --help|$unknown '--help'
CASES

# The language: --language wins over the environment, which gettext's order
# decides (LANGUAGE a list of wishes, then LC_ALL, LC_MESSAGES, LANG); one we
# do not have is said once and Czech stays; the option needs its value.
while IFS='|' read -r settings arguments message; do
    read -ra argv <<<"$arguments"
    read -ra env_settings <<<"$settings"
    run "$settings $arguments" 2 "${env_settings[@]}" "$binary" "${argv[@]}"
    one_line "$settings $arguments" err "$message"
done <<CASES
LANG=C.UTF-8|--language en --nope|kinovra: unknown argument '--nope'; help: kinovra --help
LANG=cs_CZ.UTF-8|--language=de --nope|kinovra: unbekanntes Argument (unknown argument) '--nope'; Hilfe (help): kinovra --help
LANG=uk_UA.UTF-8|--nope|kinovra: невідомий аргумент (unknown argument) '--nope'; довідка (help): kinovra --help
LANG=pl_PL.UTF-8 LANGUAGE=fr:sk:en|--nope|kinovra: neznámy argument (unknown argument) '--nope'; nápoveda (help): kinovra --help
LANG=pl_PL.UTF-8 LC_MESSAGES=de_DE.UTF-8|-x|kinovra: unbekanntes Argument (unknown argument) '-x'; Hilfe (help): kinovra --help
LANG=fr_FR.UTF-8|--nope|kinovra: neznámý argument (unknown argument) '--nope'; nápověda (help): kinovra --help
LANG=uk_UA.UTF-8|--language|kinovra: параметр потребує значення (the option needs a value) '--language'; довідка (help): kinovra --help
CASES
run "unknown language" 0 "$binary" --language xx --version
one_line "unknown language" err "kinovra: neznámý jazyk „xx“, texty jsou česky; jazyky: cs, uk, sk, en, pl, de (unknown language, the texts are in Czech; languages: cs, uk, sk, en, pl, de)"
one_line "unknown language" out "kinovra 1.0.0"
run "--help in English" 0 "$binary" --language en --help
has "--help in English" out "Usage: kinovra [OPTION]"
has "--help in English" out "--language CODE"

# An answer that cannot be written: a full disc, a closed standard output.
for answer in --help --version; do
    for output in /dev/full closed; do
        name="$answer >$output"
        if [ "$output" = closed ]; then
            env "$binary" "$answer" >&- 2>"$work/err"
        else
            env "$binary" "$answer" >"$output" 2>"$work/err"
        fi
        code=$?
        [ "$code" -eq 1 ] || fail "$name: exit code $code, expected 1; printed: $(cat "$work/err")"
        one_line "$name" err "kinovra: "
        has "$name" err "nelze zapsat na standardní výstup (cannot write the ${answer#--} to standard output)"
    done
done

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

# A platform plug-in that is not installed: named, with those that are.
run "no such platform" 1 QT_QPA_PLATFORM=nonesuch "$binary"
one_line "no such platform" err "kinovra: platforma Qt 'nonesuch' není nainstalována (the Qt platform plugin 'nonesuch' is not installed); nainstalované (installed): "
has "no such platform" err "xcb"
run "no such platform, then X11" 1 "QT_QPA_PLATFORM=nonesuch;xcb" "$binary"
one_line "no such platform, then X11" err "'nonesuch' is not installed"

# One that is installed but whose library cannot be loaded: the minimal
# plug-in under a key of its own, needing a library that is not there.
mkdir "$work/platforms"
perl -0777 -pe 's/\x81\x67minimal/\x81\x67damaged/; s/libQt6Gui\.so\.6/libQt6Gux.so.6/' \
    "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqminimal.so" >"$work/platforms/libqdamaged.so"
grep -qa libQt6Gux "$work/platforms/libqdamaged.so" || fail "the damaged plug-in was not made"
run "platform that cannot load" 1 QT_QPA_PLATFORM=damaged QT_QPA_PLATFORM_PLUGIN_PATH="$work/platforms" "$binary"
one_line "platform that cannot load" err "kinovra: platformu Qt 'damaged' nelze načíst (cannot load the Qt platform plugin 'damaged'): "
has "platform that cannot load" err "libQt6Gux.so.6"
echo "command line test: $checks passed, 0 failed"
