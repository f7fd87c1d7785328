#include "window/form/announcement.h"

#include <QAccessible>

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
}

void Announcement::Say(const QString& text) {
  setAccessibleName(text);
  if (isHidden()) {
    show();
    return;
  }
  // Qt 6.4 has no announcement of its own; what a screen reader speaks is a notification
  // appearing, so the notice appears again.
  QAccessibleEvent appeared(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&appeared);
}
