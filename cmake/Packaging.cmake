# A Debian package by CPack: colour-mixer_<version>_<arch>.deb, with the shared library
# dependencies worked out by dpkg-shlibdeps from the built program.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION [=[
colour-mixer makes a screen colour from its red, green and blue components in
one small window. Move a bar, or type the values and press the button: the
swatch shows the colour and a box shows its six-digit hexadecimal code, red
first, ready to copy. It speaks Japanese and English, runs natively on Wayland
and on X11, and can be used with the keyboard and a screen reader.]=])
set(CPACK_PACKAGE_CONTACT "The colour-mixer developers <developers@colourmixer.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${COLOUR_MIXER_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The captions are kanji; without a CJK font they show as boxes. Qt's own catalogues put its
# context menus and buttons in the user's language. Qt's Wayland plugin makes the program a native
# Wayland client; that package depends on the qt6-base-abi of its build, so its version always
# follows the Qt libraries the program links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n, qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
