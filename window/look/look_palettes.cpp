/*
 * Builds the replacement palettes from short lists of colours and tells whether a given palette is
 * dark. Dark and high contrast both go through one function that spreads the colours over Qt's
 * roles, so a role changed there changes in each of them.
 */
#include "window/look/look_palettes.h"

#include "colour/contrast.h"
#include "window/form/colour_conversion.h"

namespace {

struct Colours {
  QColor window, text, base, button, highlight, highlighted_text, placeholder, light, dark;
};

QPalette PaletteOf(const Colours& colours) {
  // The constructor goes by position: window text, button, light, dark, mid, text, bright text,
  // base, window. So `dark` serves as mid too, and `text` fills three roles.
  QPalette palette(colours.text, colours.button, colours.light, colours.dark, colours.dark,
                   colours.text, colours.text, colours.base, colours.window);
  palette.setColor(QPalette::Highlight, colours.highlight);
  palette.setColor(QPalette::HighlightedText, colours.highlighted_text);
  palette.setColor(QPalette::PlaceholderText, colours.placeholder);
  palette.setColor(QPalette::Link, colours.highlight);
  palette.setColor(QPalette::ToolTipBase, colours.base);
  palette.setColor(QPalette::ToolTipText, colours.text);
  palette.setColor(QPalette::AlternateBase, colours.button);
  return palette;
}

}  // namespace

QPalette DarkPalette() {
  return PaletteOf({.window = QColor(0x2d, 0x2d, 0x2d),
                    .text = QColor(0xf2, 0xf2, 0xf2),
                    .base = QColor(0x1e, 0x1e, 0x1e),
                    .button = QColor(0x3a, 0x3a, 0x3a),
                    .highlight = QColor(0x2a, 0x7a, 0xd8),
                    .highlighted_text = QColor(0xff, 0xff, 0xff),
                    .placeholder = QColor(0xa8, 0xa8, 0xa8),
                    .light = QColor(0x55, 0x55, 0x55),
                    .dark = QColor(0x14, 0x14, 0x14)});
}

QPalette HighContrastPalette(bool dark) {
  // Window, base, button and light all take the ground colour, so a fill does not tell a control
  // from the window; that is left to the edges HighContrastEdges draws.
  const QColor ground = dark ? Qt::black : Qt::white;
  const QColor ink = dark ? Qt::white : Qt::black;
  return PaletteOf({.window = ground,
                    .text = ink,
                    .base = ground,
                    .button = ground,
                    .highlight = dark ? QColor(0x99, 0xc1, 0xf1) : QColor(0x1a, 0x5f, 0xb4),
                    .highlighted_text = ground,
                    .placeholder = dark ? QColor(0xb0, 0xb0, 0xb0) : QColor(0x55, 0x55, 0x55),
                    .light = ground,
                    .dark = ink});
}

// The comparison is strict: a window exactly as light as its text does not count as dark.
bool IsDark(const QPalette& palette) {
  return Luminance(ToRgb(palette.color(QPalette::Window))) <
         Luminance(ToRgb(palette.color(QPalette::WindowText)));
}
