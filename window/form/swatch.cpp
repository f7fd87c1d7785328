#include "window/form/swatch.h"

#include <QPainter>

#include <cmath>

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

// The background moved towards black or white, just far enough to reach the contrast.
QColor Towards(const QColor& background, double contrast) {
  const double luminance = Luminance(background);
  const bool darker = (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05);
  const QColor end = darker ? QColor(Qt::black) : QColor(Qt::white);
  for (int step = 0; step <= 20; ++step) {
    const double t = step / 20.0;
    const QColor mixed =
        QColor::fromRgbF(background.redF() + (end.redF() - background.redF()) * t,
                         background.greenF() + (end.greenF() - background.greenF()) * t,
                         background.blueF() + (end.blueF() - background.blueF()) * t);
    if (Swatch::Contrast(mixed, background) >= contrast) {
      return mixed;
    }
  }
  return end;
}

}  // namespace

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

double Swatch::Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Swatch::DeepEdge(const QColor& background) {
  return Towards(background, 4.5);
}

QColor Swatch::Edge(const QColor& background) {
  return Towards(background, 3.0);
}

void Swatch::paintEvent(QPaintEvent*) {
  const QColor background = palette().color(QPalette::Window);
  QPainter painter(this);
  const QRect all = rect();
  // Sunken: the light falls from the top left, so the deeper shade is on those sides.
  painter.fillRect(all, Edge(background));
  const QColor deep = DeepEdge(background);
  painter.fillRect(QRect(all.topLeft(), QSize(all.width(), kEdgeWidth)), deep);
  painter.fillRect(QRect(all.topLeft(), QSize(kEdgeWidth, all.height())), deep);
  painter.fillRect(all.adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth),
                   colour_.value_or(background));
}
