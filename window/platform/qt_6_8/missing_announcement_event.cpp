#include "window/platform/missing_announcement_event.h"

#include <QAccessible>
#include <QWidget>

// Qt's own announcement: nothing is added to the window.
void Announce(QWidget* control, const QString& text) {
  QAccessibleAnnouncementEvent announcement(control, text);
  QAccessible::updateAccessibility(&announcement);
}
