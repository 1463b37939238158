#!/usr/bin/env bash
# The Debian package: built with CPack, unpacked into a temporary root, its
# contents, dependencies, desktop entry and AppStream data checked with their
# validators; the unpacked program starts and quits. Also a plain cmake --install.
set -euo pipefail
build=$1
. "$(dirname "$0")/desktop_session.sh"
pkg="$work/package"
mkdir -p "$pkg"

cpack -G DEB -B "$pkg" --config "$build/CPackConfig.cmake" >"$pkg/cpack.log" 2>&1 || { cat "$pkg/cpack.log"; fail "cpack"; }
deb=$(ls "$pkg"/kinovra_*_amd64.deb)
dpkg-deb -x "$deb" "$pkg/root"

id=org.kinovra.Kinovra
for f in usr/bin/kinovra usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/64x64/apps/$id.png usr/share/icons/hicolor/128x128/apps/$id.png; do
    expect "$f missing from the package" test -e "$pkg/root/$f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libpulse0 qt6-qpa-plugins qt6-wayland fonts-liberation2; do
    expect "no dependency on $d: $depends" grep -q "$d" <<<"$depends"
done
# The screen's scale is set through the toolkit's private part: the exact Qt built with.
expect "no dependency on the exact Qt: $depends" grep -Eq 'qt6-base-abi \(= [0-9.]+\)' <<<"$depends"
expect "no recommendation of the toolkit's translations" grep -q qt6-translations-l10n <<<"$(dpkg-deb -f "$deb" Recommends)"
expect "section" [ "$(dpkg-deb -f "$deb" Section)" = education ]

expect "desktop entry" desktop-file-validate "$pkg/root/usr/share/applications/$id.desktop"
expect "no Czech menu entry" grep -q '^GenericName\[cs\]=Skládání pohybů' "$pkg/root/usr/share/applications/$id.desktop"
expect "AppStream data" appstreamcli validate --no-net --explain "$pkg/root/usr/share/metainfo/$id.metainfo.xml"

# The unpacked program starts and quits with exit code 0.
binary="$pkg/root/usr/bin/kinovra"
start_program
quit_by_cross

# A plain install puts the same files under a prefix.
cmake --install "$build" --prefix "$pkg/prefix" >/dev/null
expect "cmake --install: program" test -x "$pkg/prefix/bin/kinovra"
expect "cmake --install: desktop entry" test -e "$pkg/prefix/share/applications/$id.desktop"
report "package test"
