#!/usr/bin/env bash
# Checks the installed Debian package as a user's system has it: what it depends on and
# recommends, that a font for the captions came with its dependencies alone, the files it
# installed and that they pass the validators, a stripped program, and that the program starts.
# Run by autopkgtest (debian/tests/control), with only the package and the tools it uses here.
set -euo pipefail
source "$(dirname "$0")/installed_files.sh"
id=org.colourmixer.colourmixer
fail() { printf '%s\n' "$@" >&2; exit 1; }

# The names in a dependency field, without versions and without the t64 of Debian 13's library
# packages, one a line in order.
names() {
  dpkg-query -W -f="\${$1}" colour-mixer | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g; s/t64$//' |
    grep . | sort -u
}
# What dpkg-shlibdeps finds the program linking, and the font that shows the kanji captions, the
# window's own text. No pin to one build of Qt: the program uses none of Qt's private API.
# fontconfig's library only where the program reads the font configuration ahead of Qt, which it
# does from glibc 2.40 on.
glibc=$(getconf GNU_LIBC_VERSION | cut -d' ' -f2)
ahead=$(dpkg --compare-versions "$glibc" ge 2.40 && echo libfontconfig1 || true)
expected_depends=$(printf '%s\n' fonts-noto-cjk libc6 libdbus-1-3 libgcc-s1 libqt6core6 libqt6dbus6 \
  libqt6gui6 libqt6widgets6 libstdc++6 libwayland-client0 $ahead | sort)
depends=$(names Depends)
[ "$depends" = "$expected_depends" ] ||
  fail "Depends: $(dpkg-query -W -f='${Depends}' colour-mixer)" \
    "$(diff <(echo "$expected_depends") <(echo "$depends") || true)"
for pin in qt6-base-abi qt6-base-private-abi; do
  ! grep -qx "$pin" <<<"$depends" || fail "Depends pins Qt's build through $pin"
done
# Qt's own texts in the user's language, and Qt's native Wayland client.
[ "$(names Recommends)" = "$(printf '%s\n' qt6-translations-l10n qt6-wayland)" ] ||
  fail "Recommends: $(dpkg-query -W -f='${Recommends}' colour-mixer)"

# 赤 緑 青 (U+8D64, U+7DD1, U+9752): some installed font has all three.
[ -n "$(fc-list ':charset=8d64 7dd1 9752' family)" ] ||
  fail "no installed font shows the captions 赤 緑 青"

files=$(dpkg-query -L colour-mixer)
while read -r file; do
  grep -qx "/usr/$file" <<<"$files" || fail "the package lacks /usr/$file"
done < <(installed_files "$id")
if readelf -S /usr/bin/colour-mixer | grep -qE '\.(symtab|debug_info) '; then
  fail "/usr/bin/colour-mixer is not stripped"
fi
grep -qx "Exec=/usr/bin/colour-mixer" "/usr/share/applications/$id.desktop" ||
  fail "the desktop entry does not start /usr/bin/colour-mixer"
report=$(desktop-file-validate "/usr/share/applications/$id.desktop" 2>&1) && [ -z "$report" ] ||
  fail "$report"
appstreamcli validate --no-net --pedantic "/usr/share/metainfo/$id.metainfo.xml"

# On the offscreen platform the installed program runs until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/colour-mixer || status=$?
[ "$status" -eq 124 ] || fail "the installed program stopped by itself with status $status"
echo "installed package: ok"
