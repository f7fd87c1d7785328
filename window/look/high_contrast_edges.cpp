/*
 * Lets the wrapped style draw a control first and then lays an outline over it, so that the same
 * call cannot paint over the outline. Line edits and command buttons are caught as primitives,
 * scroll bars as a complex control. The colour comes from the palette in each option, so the edges
 * follow whatever palette the widget has.
 */
#include "window/look/high_contrast_edges.h"

#include <QPainter>
#include <QStyleOption>

namespace {

// One pixel inside the rectangle's edge, whatever the screen's scale.
void Edge(QPainter* painter, const QRect& rect, const QColor& colour) {
  painter->save();
  QPen pen(colour, 1);
  pen.setCosmetic(true);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  // The half-pixel inset centres the pen on the outermost pixels: unscaled, a 20-wide rectangle at
  // 0 gets lines at 0.5 and 19.5, filling columns 0 and 19.
  painter->drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
  painter->restore();
}

}  // namespace

HighContrastEdges::HighContrastEdges(QStyle* style) : QProxyStyle(style) {}

void HighContrastEdges::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (element == PE_PanelLineEdit) {
    Edge(painter, option->rect, option->palette.color(QPalette::Text));
  } else if (element == PE_PanelButtonCommand) {
    Edge(painter, option->rect, option->palette.color(QPalette::ButtonText));
  }
}

void HighContrastEdges::drawComplexControl(ComplexControl control,
                                           const QStyleOptionComplex* option, QPainter* painter,
                                           const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control == CC_ScrollBar) {
    const QColor ink = option->palette.color(QPalette::WindowText);
    Edge(painter, option->rect, ink);
    Edge(painter, subControlRect(control, option, SC_ScrollBarSlider, widget), ink);
  }
}
