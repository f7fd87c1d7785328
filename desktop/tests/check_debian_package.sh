#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and contents, then installs
# it into a scratch root and starts the installed program.
#   check_debian_package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
source "$(dirname "$0")/installed_files.sh"
build=$1
id=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
arch=$(dpkg --print-architecture)
deb=$work/colour-mixer_${version}_${arch}.deb
[ -f "$deb" ] || { echo "no $deb; CPack made: $(ls "$work")" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
fail() { echo "$*" >&2; exit 1; }
[ "$(field Package)" = colour-mixer ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
# Computed by dpkg-shlibdeps from the program, so the Qt libraries it links must be there.
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  field Depends | grep -q "$library" || fail "Depends lacks $library: $(field Depends)"
done
for recommended in fonts-noto-cjk qt6-translations-l10n qt6-wayland; do
  field Recommends | grep -q "$recommended" || fail "Recommends lacks $recommended: $(field Recommends)"
done
# As a Debian packager would check it: any error or warning fails.
report=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1) ||
  { echo "$report" >&2; fail "lintian reports errors or warnings"; }
dpkg-deb -c "$deb" > "$work/contents"
while read -r file; do
  grep -q " \./usr/$file\$" "$work/contents" || fail "the package lacks usr/$file"
done < <(installed_files "$id")

# A scratch root with an empty package database; the libraries come from this machine.
root=$work/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless \
  --log=/dev/null -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; }
[ "$(dpkg-query --root="$root" -W -f='${Version}' colour-mixer)" = "$version" ] ||
  fail "dpkg does not list colour-mixer $version in the scratch root"
# Started on the offscreen platform, the installed program runs until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/colour-mixer" 2>/dev/null || status=$?
[ "$status" -eq 124 ] || fail "the installed program stopped by itself with status $status"
echo "debian package: ok ($(field Depends))"
