#!/usr/bin/env bash
# The Debian package: built with CPack, unpacked into a temporary root, its
# contents, dependencies, desktop entry and AppStream data checked with their
# validators; the unpacked program starts and quits. Also a plain cmake --install.
set -euo pipefail
build=$1
pkg=$(mktemp -d)
trap 'rm -rf "$pkg"' EXIT

cpack -G DEB -B "$pkg" --config "$build/CPackConfig.cmake" >"$pkg/cpack.log" 2>&1 || { cat "$pkg/cpack.log"; exit 1; }
deb=$(ls "$pkg"/kinovra_*_amd64.deb)
dpkg-deb -x "$deb" "$pkg/root"

id=org.kinovra.Kinovra
for f in usr/bin/kinovra usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/64x64/apps/$id.png usr/share/icons/hicolor/128x128/apps/$id.png; do
    [ -e "$pkg/root/$f" ] || { echo "FAIL: $f missing from the package"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins qt6-wayland fonts-liberation2; do
    grep -q "$d" <<<"$depends" || { echo "FAIL: no dependency on $d: $depends"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Section)" = education ] || { echo "FAIL: section"; exit 1; }

desktop-file-validate "$pkg/root/usr/share/applications/$id.desktop"
grep -q '^Name\[cs\]=\|^GenericName\[cs\]=Skládání pohybů' "$pkg/root/usr/share/applications/$id.desktop" \
    || { echo "FAIL: no Czech menu entry"; exit 1; }
appstreamcli validate --no-net --explain "$pkg/root/usr/share/metainfo/$id.metainfo.xml"

# The unpacked program starts and quits with exit code 0.
binary="$pkg/root/usr/bin/kinovra"
. "$(dirname "$0")/desktop_session.sh"
start_program
quit_by_cross

# A plain install puts the same files under a prefix.
cmake --install "$build" --prefix "$pkg/prefix" >/dev/null
[ -x "$pkg/prefix/bin/kinovra" ] && [ -e "$pkg/prefix/share/applications/$id.desktop" ] \
    || { echo "FAIL: cmake --install"; exit 1; }
echo "package test: 1 passed, 0 failed"
