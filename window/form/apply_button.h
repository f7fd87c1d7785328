#pragma once

#include <QPushButton>

// Command1: never the window's default button, yet Enter and Return click it while it has the
// focus, as Space does.
class ApplyButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ApplyButton(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
