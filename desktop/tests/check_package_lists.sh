#!/usr/bin/env bash
# Every package that tools/dev installs is one the Debian package's build, its autopkgtests or
# the package itself depends on, so that the package's build and autopkgtests run the suite that
# tools/dev test runs; but for those only tools/dev's own steps use.
#   check_package_lists.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# Only for tools/dev: the compiler's whole set, which the build root has; Ninja and pkg-config,
# where debhelper uses make and pkgconf; the sanitizer tree and the format check; the locales it
# generates, which the autopkgtests take whole from locales-all; the benchmarks; the Windows
# resource's check, which runs where its compiler is.
only_dev="build-essential ninja-build pkg-config clang libclang-rt-dev clang-format git locales
  libbenchmark-dev libxcb-damage0-dev binutils-mingw-w64-x86-64"
# The names in the package lists of tools/dev, comments left out.
wanted=$(sed -n '/^\(run\|test\)_packages=(/,/^)/p' tools/dev | sed 's/#.*//; s/^.*=(//; s/)//' |
  tr ' ' '\n' | grep . | sort -u)
# The names on the lines of the control files' dependency lists, one a line.
declared=$(sed -n 's/^ \([a-z0-9][a-z0-9.+-]*\).*/\1/p' debian/control debian/tests/control |
  sort -u)
missing=$(comm -23 <(echo "$wanted") <(echo "$declared") |
  grep -vxF -f <(tr -s ' \n' '\n\n' <<<"$only_dev" | grep .) || true)
[ -z "$missing" ] || {
  echo "tools/dev installs what debian/control and debian/tests/control do not name:" $missing >&2
  exit 1
}
echo "package lists: ok"
