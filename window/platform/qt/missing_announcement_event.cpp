#include "window/platform/missing_announcement_event.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Never shown, so no review of the window reaches it, and of no size, so that it would cover
// nothing if it were; a screen reader hears it when told that it appears.
class Notice : public QWidget {
  Q_OBJECT

 public:
  explicit Notice(QWidget* window) : QWidget(window) { setGeometry(0, 0, 0, 0); }
};

QAccessibleInterface* NoticeAsNotification(const QString& className, QObject* object) {
  if (className == QLatin1String(Notice::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<Notice*>(object), QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

void Announce(QWidget* control, const QString& text) {
  // Made at the first announcement: until then the window holds its own controls and no more.
  QWidget* window = control->window();
  auto* notice = window->findChild<Notice*>(QString(), Qt::FindDirectChildrenOnly);
  if (notice == nullptr) {
    static const bool installed = (QAccessible::installFactory(NoticeAsNotification), true);
    (void)installed;
    notice = new Notice(window);
  }
  notice->setAccessibleName(text);
  QAccessibleEvent appears(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&appears);
}

#include "missing_announcement_event.moc"
