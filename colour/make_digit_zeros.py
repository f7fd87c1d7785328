#!/usr/bin/env python3
"""Writes colour/digit_zeros.h, the zero of every run of decimal digits, from the Unicode
Character Database as Debian's unicode-data package installs it.

  make_digit_zeros.py HEADER          write HEADER
  make_digit_zeros.py --check HEADER  exit 1, with a diff, if HEADER's table is not what would be
                                      written (the line naming the Unicode version aside)
"""
import argparse
import difflib
import re
import sys
from pathlib import Path

DATABASE = Path("/usr/share/unicode")


def unicode_version():
    # The first line names the file with its version: "# DerivedAge-15.0.0.txt".
    first = (DATABASE / "DerivedAge.txt").read_text(encoding="utf-8").splitlines()[0]
    return re.fullmatch(r"# DerivedAge-(\d+\.\d+\.\d+)\.txt", first).group(1)


def digit_zeros():
    """(code point, name) of each zero, after checking that the Nd characters come in runs of
    ten, 0 to 9 in order: the parser relies on that."""
    digits = []
    for line in (DATABASE / "UnicodeData.txt").read_text(encoding="utf-8").splitlines():
        fields = line.split(";")
        if fields[2] == "Nd":
            digits.append((int(fields[0], 16), fields[1], int(fields[6])))
    zeros = []
    for point, name, value in digits:
        if value == 0:
            zeros.append((point, name))
    expected = [(zero + d, d) for zero, _ in zeros for d in range(10)]
    if expected != [(point, value) for point, _, value in digits]:
        sys.exit("UnicodeData.txt: the Nd digits do not come in runs of 0 to 9")
    return zeros


def header():
    lines = [
        f"// Written by colour/make_digit_zeros.py from UnicodeData.txt of Unicode {unicode_version()}",
        "// (Debian's unicode-data package); regenerate rather than edit.",
        "#pragma once",
        "",
        "// The zero of every run of decimal digits (general category Nd), ascending: a run holds the",
        "// digits 0 to 9 at its zero and the nine code points after it.",
        "inline constexpr char32_t kDigitZeros[] = {",
    ]
    lines += [f"    0x{point:05X},  // {name}" for point, name in digit_zeros()]
    lines += ["};", ""]
    return "\n".join(lines)


def main():
    if not (DATABASE / "UnicodeData.txt").exists():
        sys.exit(f"no {DATABASE / 'UnicodeData.txt'}: install Debian's unicode-data package")
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("header", type=Path)
    args = parser.parse_args()
    wanted = header()
    if not args.check:
        args.header.write_text(wanted, encoding="utf-8")
        return 0
    have = args.header.read_text(encoding="utf-8")
    # A later Unicode with the same digits needs no new table, only its version would differ.
    if have.splitlines()[1:] == wanted.splitlines()[1:]:
        return 0
    sys.stdout.writelines(
        difflib.unified_diff(
            have.splitlines(True), wanted.splitlines(True), str(args.header), "UnicodeData.txt"
        )
    )
    return 1


if __name__ == "__main__":
    sys.exit(main())
