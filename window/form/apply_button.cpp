#include "window/form/apply_button.h"

#include <QKeyEvent>

ApplyButton::ApplyButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
}

void ApplyButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // A held key clicks once.
    if (!event->isAutoRepeat()) {
      click();
    }
    return;
  }
  QPushButton::keyPressEvent(event);
}
