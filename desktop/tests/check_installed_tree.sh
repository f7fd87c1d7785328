#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks the tree a desktop expects, with the
# freedesktop validators.   check_installed_tree.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
source "$(dirname "$0")/installed_files.sh"
build=$1
id=$2
version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
prefix=$root/usr
mapfile -t expected < <(installed_files "$id")
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || { echo "missing from the installed tree: $file" >&2; exit 1; }
done
[ -x "$prefix/bin/colour-mixer" ] || { echo "bin/colour-mixer is not executable" >&2; exit 1; }
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || { printf 'unexpected installed files:\n%s\n' "$actual" >&2; exit 1; }

# desktop-file-validate exits 0 on hints and warnings; any word from it fails here.
report=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) &&
  [ -z "$report" ] || { echo "$report" >&2; exit 1; }
for key in 'Name\[ja\]' 'GenericName\[ja\]' 'Comment\[ja\]' 'Keywords\[ja\]'; do
  grep -q "^$key=" "$prefix/share/applications/$id.desktop" || { echo "no $key" >&2; exit 1; }
done
# Warnings count as failures too: the metadata should pass a software centre untouched.
report=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) ||
  { echo "$report" >&2; exit 1; }
echo "$report"
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
  { echo "the metadata lacks the release $version" >&2; exit 1; }
for element in name summary p; do
  grep -q "<$element xml:lang=\"ja\">" "$prefix/share/metainfo/$id.metainfo.xml" ||
    { echo "no Japanese $element in the metadata" >&2; exit 1; }
done
echo "installed tree: ok"
