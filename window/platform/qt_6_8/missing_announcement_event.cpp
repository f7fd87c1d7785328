#include "window/platform/missing_announcement_event.h"

#include <QAccessible>
#include <QWidget>

// Qt's own announcement: nothing is added to the window.
void Announce(QWidget* window, const QString& text) {
  QAccessibleAnnouncementEvent announcement(window, text);
  QAccessible::updateAccessibility(&announcement);
}
