#include "window/form/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "colour/contrast.h"
#include "window/form/colour_conversion.h"

namespace {

// The palette's highlight where it stands out enough from the window, as in most palettes; the
// window's text colour, which always does, where it is too pale or too dark for that.
QColor RingColour(const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Highlight);
  if (Contrast(ToRgb(highlight), ToRgb(palette.color(QPalette::Window))) >= kLeastControlContrast) {
    return highlight;
  }
  return palette.color(QPalette::WindowText);
}

}  // namespace

FocusRing::FocusRing(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

void FocusRing::FocusMoved(QWidget* now) {
  // One pixel more than the ring: at a fractional scale its outer edge falls within a device
  // pixel, which a repaint of the ring alone can leave to the compositor's old picture.
  constexpr int kMargin = 1;
  if (focused_ != nullptr) {
    window_->update(Around(focused_).adjusted(-kMargin, -kMargin, kMargin, kMargin));
  }
  focused_ = now != nullptr && now->parentWidget() == window_ ? now : nullptr;
  if (focused_ != nullptr) {
    window_->update(Around(focused_).adjusted(-kMargin, -kMargin, kMargin, kMargin));
  }
}

QRect FocusRing::Around(const QWidget* control) const {
  constexpr int kOut = kGap + kWidth;
  return control->geometry().adjusted(-kOut, -kOut, kOut, kOut);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  // The window paints only its background; the ring goes on it before the controls are drawn.
  if (watched == window_ && event->type() == QEvent::Paint && focused_ != nullptr &&
      focused_->isVisible()) {
    QPainter painter(window_);
    const QRect outer = Around(focused_);
    const QColor colour = RingColour(window_->palette());
    painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), kWidth)), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - kWidth + 1, outer.width(), kWidth),
                     colour);
    painter.fillRect(QRect(outer.topLeft(), QSize(kWidth, outer.height())), colour);
    painter.fillRect(QRect(outer.right() - kWidth + 1, outer.top(), kWidth, outer.height()),
                     colour);
  }
  return false;
}
