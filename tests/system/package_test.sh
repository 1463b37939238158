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

desktop_entry="$pkg/root/usr/share/applications/$id.desktop"
appstream_data="$pkg/root/usr/share/metainfo/$id.metainfo.xml"
expect "desktop entry" desktop-file-validate "$desktop_entry"
expect "AppStream data" appstreamcli validate --no-net --explain "$appstream_data"
# Both in every language of the catalogue; where the desktop's language is
# none of them, Czech, as the program itself.
po="$(dirname "$0")/../../po"
translation() {  # LANGUAGE CZECH_TEXT
    /usr/bin/python3 -c 'import sys, polib; print(polib.pofile(sys.argv[1]).find(sys.argv[2]).msgstr)' "$po/$1.po" "$2"
}
expect "the menu entry's own name not Czech" grep -qxF 'GenericName=Skládání pohybů' "$desktop_entry"
for code in uk de; do
    name=$(translation "$code" "Skládání pohybů") || fail "no translation of \"Skládání pohybů\" in po/$code.po"
    expect "menu entry in $code not \"$name\"" grep -qxF "GenericName[$code]=$name" "$desktop_entry"
done
for code in $(grep -o '^[^#]*' "$po/LINGUAS"); do
    for key in GenericName Comment Keywords; do
        expect "no $key[$code] in the menu entry" grep -q "^$key\[$code\]=." "$desktop_entry"
    done
    expect "no AppStream summary in $code" grep -q "<summary xml:lang=\"$code\">" "$appstream_data"
    expect "no AppStream description in $code" grep -q "<p xml:lang=\"$code\">" "$appstream_data"
done

# The unpacked program starts and quits with exit code 0.
binary="$pkg/root/usr/bin/kinovra"
start_program
quit_by_cross

# A plain install puts the same files under a prefix.
cmake --install "$build" --prefix "$pkg/prefix" >/dev/null
expect "cmake --install: program" test -x "$pkg/prefix/bin/kinovra"
expect "cmake --install: desktop entry" test -e "$pkg/prefix/share/applications/$id.desktop"
report "package test"
