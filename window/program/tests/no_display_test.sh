#!/usr/bin/env bash
# Where no display can be opened, the program says so in one line on standard error and exits
# with status 1: no abort, no core, no advice to reinstall.   no_display_test.sh PROGRAM
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect NAME LINE COMMAND...: the run exits 1 and prints exactly LINE.
expect() {
  local name=$1 line=$2
  shift 2
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch" "$@" \
    >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
  if [ "$status" -ne 1 ] || [ "$(cat "$scratch/err")" != "$line" ] || [ -s "$scratch/out" ]; then
    echo "FAIL $name: status $status, standard error:" >&2
    cat "$scratch/err" >&2
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect "no display at all" \
  "colour-mixer: cannot open a display (neither WAYLAND_DISPLAY nor DISPLAY is set)" "$program"
expect "an X server that is not there" \
  "colour-mixer: cannot open a display (tried xcb)" env DISPLAY=:99 "$program"
expect "a compositor that is not there" \
  "colour-mixer: cannot open a display (tried wayland, xcb)" \
  env WAYLAND_DISPLAY="$scratch/wayland-9" "$program"
expect "Wayland chosen by QT_QPA_PLATFORM" \
  "colour-mixer: cannot open a display (tried wayland)" \
  env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$scratch/wayland-9" "$program"
expect "a platform plugin that does not exist" \
  "colour-mixer: cannot open a display (tried no-such-platform)" \
  "$program" -platform no-such-platform
[ "$failures" -eq 0 ]
