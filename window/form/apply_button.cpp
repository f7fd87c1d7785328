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

void ApplyButton::Announce(const QString& result) {
  // A screen reader speaks a change of the focused control's description; emptied first, the
  // same result applied twice is heard twice.
  setAccessibleDescription(QString());
  setAccessibleDescription(result);
}

void ApplyButton::focusOutEvent(QFocusEvent* event) {
  // The result was for the moment of the click: coming back to the button does not repeat it.
  setAccessibleDescription(QString());
  QPushButton::focusOutEvent(event);
}
