#pragma once

#include <QProxyStyle>

// The style's own drawing, with each value box, button and bar, and a bar's thumb, edged in the
// text colour as GTK's HighContrast theme edges them: styles shade these edges from the window's
// colour, to about 2:1 against it, where high contrast asks for at least kLeastControlContrast,
// which the text colours of the High Contrast palettes far exceed.
class HighContrastEdges : public QProxyStyle {
 public:
  explicit HighContrastEdges(QStyle* style);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};
