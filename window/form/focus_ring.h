#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

// A ring of the program's own around whichever of the window's controls has the keyboard focus,
// painted on the window's background just outside the control, where nothing else is drawn: some
// styles show almost no focus, and a ring there stands out from the window, and so from the
// unfocused look, by at least kLeastControlContrast whatever the style and palette. The window
// keeps its layout.
class FocusRing : public QObject {
 public:
  explicit FocusRing(QWidget* window);

  // The ring's width, and the gap between it and the control.
  static constexpr int kWidth = 2;
  static constexpr int kGap = 1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusMoved(QWidget* now);
  QRect Around(const QWidget* control) const;

  QWidget* window_;
  QPointer<QWidget> focused_;
};
