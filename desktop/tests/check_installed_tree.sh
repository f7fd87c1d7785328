#!/usr/bin/env bash
# Installs the build into a scratch prefix, as a user's ~/.local install, and checks the tree a
# desktop expects, with the freedesktop validators and GLib.
#   check_installed_tree.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
source "$(dirname "$0")/installed_files.sh"
build=$1
id=$2
version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# A prefix other than the configured one, whose bin/ is not on PATH.
prefix=$root/.local
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
mapfile -t expected < <(installed_files "$id")
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || { echo "missing from the installed tree: $file" >&2; exit 1; }
done
[ -x "$prefix/bin/colour-mixer" ] || { echo "bin/colour-mixer is not executable" >&2; exit 1; }
if readelf -S "$prefix/bin/colour-mixer" | grep -qE '\.(symtab|debug_info) '; then
  echo "bin/colour-mixer is not stripped though installed with --strip" >&2
  exit 1
fi
# Each PNG icon has the size its folder names: PNG's header holds the width and the height.
for png in "$prefix"/share/icons/hicolor/*x*/apps/"$id.png"; do
  size=${png#"$prefix/share/icons/hicolor/"}
  size=${size%%/*}
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
  [ "${width}x$height" = "$size" ] || { echo "$png is ${width}x$height" >&2; exit 1; }
done
# The entry starts the program by the path it was installed to, so that GLib, which desktops list
# their programs through, takes it without the prefix's bin/ on PATH.
entry=$prefix/share/applications/$id.desktop
exec_line=$(grep '^Exec=' "$entry")
[ "$exec_line" = "Exec=$prefix/bin/colour-mixer" ] ||
  { echo "the desktop entry has $exec_line, not the installed program's path" >&2; exit 1; }
PATH=/usr/bin:/bin python3 - "$entry" <<'EOF'
import sys

import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio

try:
    info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
except TypeError:  # how PyGObject reports a constructor that gave nothing
    info = None
if info is None:
    sys.exit("GLib does not take the desktop entry " + sys.argv[1])
EOF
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
