#include "window/form/swatch.h"

#include <QPainter>

#include "colour/contrast.h"
#include "window/form/colour_conversion.h"

Swatch::Swatch(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted here; nothing behind needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleDescription(tr("No colour has been applied yet."));
}

void Swatch::SetColour(const QColor& colour) {
  colour_ = colour;
  setAccessibleDescription(tr("Red %1, green %2, blue %3: colour code %4")
                               .arg(colour.red())
                               .arg(colour.green())
                               .arg(colour.blue())
                               .arg(colour.name().mid(1).toUpper()));
  update();
}

QString Swatch::ReviewLine() const {
  return tr("%1: %2", "the swatch's name, then the colour it shows")
      .arg(accessibleName(), accessibleDescription());
}

void Swatch::paintEvent(QPaintEvent*) {
  const QColor background = palette().color(QPalette::Window);
  QPainter painter(this);
  const QRect all = rect();
  // Sunken: the light falls from the top left, so the deeper shade is on those sides.
  painter.fillRect(all, ToQColor(Edge(ToRgb(background))));
  const QColor deep = ToQColor(DeepEdge(ToRgb(background)));
  painter.fillRect(QRect(all.topLeft(), QSize(all.width(), kEdgeWidth)), deep);
  painter.fillRect(QRect(all.topLeft(), QSize(kEdgeWidth, all.height())), deep);
  painter.fillRect(all.adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth),
                   colour_.value_or(background));
}
