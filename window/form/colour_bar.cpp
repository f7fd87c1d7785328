#include "window/form/colour_bar.h"

#include <QWheelEvent>

#include <cstdlib>

ColourBar::ColourBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setRange(0, 255);
  setValue(0);
  // valueChanged then comes only for a finished change: a dragged thumb reports on release.
  setTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  // Scroll bars invert their keys by default; a colour bar moves the way the arrow points.
  setInvertedControls(false);
}

void ColourBar::StopRepeating() {
  setRepeatAction(SliderNoAction);
}

// A scroll bar reads a wheel moved to the right as a step back. Here up and right both raise
// the value, as delivered: a device set to natural scrolling has already turned its deltas
// round, and keeps that here as everywhere. The step stays the toolkit's own.
void ColourBar::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  const bool sideways = std::abs(angle.x()) > std::abs(angle.y());
  const bool rises = sideways ? angle.x() < 0 : angle.y() > 0;
  const auto upwards = [rises](QPoint delta) {
    const int size = std::max(std::abs(delta.x()), std::abs(delta.y()));
    return QPoint(0, rises ? size : -size);
  };
  QWheelEvent vertical(event->position(), event->globalPosition(), upwards(event->pixelDelta()),
                       upwards(angle), event->buttons(), event->modifiers(), event->phase(), false,
                       event->source(), event->pointingDevice());
  QScrollBar::wheelEvent(&vertical);
  event->setAccepted(vertical.isAccepted());
}
