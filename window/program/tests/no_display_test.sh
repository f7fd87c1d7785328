#!/usr/bin/env bash
# Where no display can be opened, the program says why in one line on standard error and exits
# with status 1: no abort, no core, no advice to reinstall.   no_display_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A display number no X server has: neither its lock file nor its socket, in the file system or
# in the abstract namespace. Far above the numbers servers take for themselves (from 0, or 99).
free_display() {
  local number
  while :; do
    number=$((30000 + RANDOM % 20000))
    if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ] &&
      ! grep -q " @/tmp/.X11-unix/X$number\$" /proc/net/unix; then
      echo ":$number"
      return
    fi
  done
}
no_server=$(free_display)

# The X11 plugin cannot be loaded when its own Qt library is broken; the program does not use it.
mkdir "$scratch/broken"
: >"$scratch/broken/libQt6XcbQpa.so.6"
broken_x11_plugin=(env LD_LIBRARY_PATH="$scratch/broken")

# run COMMAND...: in the scratch folder (where a core would land) without a display, and stopped
# if a window opens after all.
run() {
  (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_DEBUG_PLUGINS \
    XDG_RUNTIME_DIR="$scratch" timeout -k 5 20 "$@" >"$scratch/out" 2>"$scratch/err" </dev/null)
}

# expect NAME LINE COMMAND...: the run exits 1, prints nothing on standard output and exactly
# one line matching LINE (a pattern) on standard error, and leaves no core.
expect() {
  local name=$1 line=$2
  shift 2
  local status=0
  run "$@" || status=$?
  local cores=("$scratch"/core*)
  if [ "$status" -ne 1 ] || [ "$(wc -l <"$scratch/err")" -ne 1 ] ||
    [[ $(cat "$scratch/err") != $line ]] || [ -s "$scratch/out" ] || [ -e "${cores[0]}" ]; then
    echo "FAIL $name: status $status, standard error:" >&2
    cat "$scratch/err" >&2
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

not_loaded="the xcb platform plugin was found but cannot be loaded (QT_DEBUG_PLUGINS=1 shows why)"
expect "no display at all" \
  "colour-mixer: cannot open a display (neither WAYLAND_DISPLAY nor DISPLAY is set)" "$program"
expect "an X server that is not there" \
  "colour-mixer: cannot open a display (tried xcb)" env DISPLAY="$no_server" "$program"
expect "a compositor that is not there" \
  "colour-mixer: cannot open a display (tried wayland, xcb)" \
  env WAYLAND_DISPLAY="$scratch/wayland-9" "$program"
expect "Wayland chosen by QT_QPA_PLATFORM" \
  "colour-mixer: cannot open a display (tried wayland)" \
  env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$scratch/wayland-9" "$program"
expect "a platform plugin that does not exist" \
  "colour-mixer: there is no platform plugin named no-such-platform (installed: *xcb*)" \
  "$program" -platform no-such-platform
expect "the X11 plugin cannot be loaded" "colour-mixer: $not_loaded" \
  "${broken_x11_plugin[@]}" DISPLAY="$no_server" "$program"
expect "no compositor, and the X11 plugin cannot be loaded" \
  "colour-mixer: $not_loaded; cannot open a display (tried wayland)" \
  "${broken_x11_plugin[@]}" WAYLAND_DISPLAY="$scratch/wayland-9" DISPLAY="$no_server" "$program"

# How to learn why: QT_DEBUG_PLUGINS=1 lets through what Qt says, the loader's reason among it.
status=0
run "${broken_x11_plugin[@]}" DISPLAY="$no_server" QT_DEBUG_PLUGINS=1 "$program" || status=$?
if [ "$status" -ne 1 ] || ! grep -q "libQt6XcbQpa.so.6: file too short" "$scratch/err" ||
  [ "$(tail -n 1 "$scratch/err")" != "colour-mixer: $not_loaded" ]; then
  echo "FAIL QT_DEBUG_PLUGINS=1 tells why: status $status, standard error:" >&2
  cat "$scratch/err" >&2
  failures=$((failures + 1))
else
  echo "ok   QT_DEBUG_PLUGINS=1 tells why"
fi
[ "$failures" -eq 0 ]
