#pragma once

#include <QPushButton>

// Command1: never the window's default button, yet Enter and Return click it while it has the
// focus, as Space does. A screen reader hears what a click applied without leaving the button.
class ApplyButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ApplyButton(QWidget* parent);

  // Tells a screen reader the result, as a change of the button's description, once each time.
  void Announce(const QString& result);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
