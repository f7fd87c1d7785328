#include "window/form/accessible_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/form/swatch.h"

namespace {

// Qt's interface for a plain widget, with what it is and the colour it shows as read-only text on
// one line.
class SwatchAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit SwatchAccessible(QWidget* swatch) : QAccessibleWidget(swatch) {}
  using QAccessibleWidget::text;

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(int startOffset, int endOffset) const override {
    return Shown().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint& point) const override { return rect().contains(point) ? 0 : -1; }
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  // Nothing to select and no caret: the text only tells.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}

 private:
  QString Shown() const { return static_cast<const Swatch*>(widget())->ReviewLine(); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(Swatch::staticMetaObject.className())) {
    return new SwatchAccessible(static_cast<Swatch*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleWidgets() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}
