#!/usr/bin/env bash
# Reads the sources again into a copy of a catalogue, as the update target would, and fails on any
# message left unfinished, obsolete or vanished: a new text cannot land untranslated.
#   check_catalogue.sh LUPDATE CATALOGUE [-I INCLUDE_DIR]... SOURCE...
set -euo pipefail
lupdate=$1 catalogue=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$catalogue" "$work/catalogue.ts"
"$lupdate" -silent -locations none "$@" -ts "$work/catalogue.ts"
if grep -nE 'type="(unfinished|obsolete|vanished)"' "$work/catalogue.ts"; then
  echo "$(basename "$catalogue"): the messages above need a translation, or are no longer used" >&2
  exit 1
fi
cmp -s "$catalogue" "$work/catalogue.ts" ||
  { diff "$catalogue" "$work/catalogue.ts" >&2; echo "run the update_translations target" >&2; exit 1; }
echo "$(basename "$catalogue"): every message translated"
