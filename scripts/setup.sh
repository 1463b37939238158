#!/usr/bin/env bash
# Installs the Debian packages the program (run), the page (web) or the test
# suite (test) needs,
# only those missing; uses sudo when not root.
set -euo pipefail

# The catalogue of texts is checked by gettext's msgfmt and compiled in by
# Debian's polib.
run_packages=(cmake g++ make pkg-config libboost1.81-dev qt6-base-dev qt6-base-private-dev libpulse-dev qt6-qpa-plugins qt6-wayland fonts-liberation2
              qt6-translations-l10n gettext python3 python3-polib)
# The page: Emscripten (with node), Debian's Python with the font tools that
# subset Liberation Sans for it, and lame, which makes its commentary an MP3.
web_packages=(cmake make emscripten nodejs python3 python3-fonttools python3-brotli fonts-liberation2 lame
              gettext python3-polib)
# The desktops the system tests start (X11 with and without a window manager,
# weston with XWayland), foreign themes, the screen readers' bus, and the
# arm64 cross compiler with qemu-user for the model's tests on arm64.
test_packages=("${run_packages[@]}" libgtest-dev libbenchmark-dev qt6-multimedia-dev xvfb xauth xdotool x11-utils
               imagemagick pulseaudio pulseaudio-utils sox dpkg-dev desktop-file-utils appstream
               openbox weston xwayland qt6-gtk-platformtheme adwaita-qt6
               dbus at-spi2-core python3 python3-pyatspi python3-xlib orca speech-dispatcher
               g++-aarch64-linux-gnu qemu-user
               "${web_packages[@]}" chromium python3-websockets
               firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 gstreamer1.0-plugins-good)

case "${1:-run}" in
    run) wanted=("${run_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    web) wanted=("${web_packages[@]}") ;;
    *) echo "usage: $0 run|test|web" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
