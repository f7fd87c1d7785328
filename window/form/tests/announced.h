#pragma once

#include <QtTest/qtestaccessible.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QStringList>

// From now on the accessibility events are recorded, as though a screen reader listened: without
// one Qt drops them. Qt's own tests switch them on the same way.
inline void RecordAccessibilityEvents() {
  QTestAccessibility::initialize();
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

// The texts a screen reader was handed to speak wherever the focus is, since the recorded events
// were last cleared: Qt's own announcement from Qt 6.8, a notification said to appear before it.
inline QStringList Announced() {
  QStringList texts;
  for (QAccessibleEvent* event : QTestAccessibility::events()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
      texts << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#endif
    if (event->type() == QAccessible::ObjectShow &&
        event->accessibleInterface()->role() == QAccessible::Notification) {
      texts << event->accessibleInterface()->text(QAccessible::Name);
    }
  }
  return texts;
}
