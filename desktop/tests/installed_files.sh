# The files an install puts under the prefix, one a line; sourced by the packaging checks.
#   installed_files APP_ID
installed_files() {
  printf '%s\n' \
    bin/colour-mixer \
    "share/applications/$1.desktop" \
    "share/metainfo/$1.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$1.svg" \
    "share/icons/hicolor/"{16x16,24x24,32x32,48x48,64x64}"/apps/$1.png" \
    share/doc/colour-mixer/copyright \
    share/doc/colour-mixer/changelog.gz \
    share/man/man1/colour-mixer.1.gz \
    share/man/ja/man1/colour-mixer.1.gz
}
