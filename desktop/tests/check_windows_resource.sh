#!/usr/bin/env bash
# Compiles the generated Windows version resource and reads it back: file and product version
# must be the project's, MAJOR.MINOR as text and MAJOR, MINOR, 0, 0 in numbers (minor 00 as 0).
#   check_windows_resource.sh WINDRES RC_FILE VERSION
set -euo pipefail
windres=$1
rc=$2
version=$3
IFS=. read -r major minor <<<"$version"
numbers="$major, $((10#$minor)), 0, 0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$windres" -i "$rc" -O res -o "$work/version.res"
"$windres" -i "$work/version.res" -O rc -o "$work/decompiled.rc"
for line in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" \
  "VALUE \"FileVersion\", \"$version\"" "VALUE \"ProductVersion\", \"$version\""; do
  grep -qF "$line" "$work/decompiled.rc" ||
    { echo "the compiled resource lacks: $line" >&2; cat "$work/decompiled.rc" >&2; exit 1; }
done
echo "windows version resource: ok"
