#!/usr/bin/env bash
# Compiles the generated Windows version resource and reads it back: file and product version
# must be 1.00.   check_windows_resource.sh WINDRES RC_FILE
set -euo pipefail
windres=$1
rc=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$windres" -i "$rc" -O res -o "$work/version.res"
"$windres" -i "$work/version.res" -O rc -o "$work/decompiled.rc"
for line in 'FILEVERSION 1, 0, 0, 0' 'PRODUCTVERSION 1, 0, 0, 0' \
  'VALUE "FileVersion", "1.00"' 'VALUE "ProductVersion", "1.00"'; do
  grep -qF "$line" "$work/decompiled.rc" ||
    { echo "the compiled resource lacks: $line" >&2; cat "$work/decompiled.rc" >&2; exit 1; }
done
echo "windows version resource: ok"
