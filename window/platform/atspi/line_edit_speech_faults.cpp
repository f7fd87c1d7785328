#include "window/platform/line_edit_speech_faults.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>

namespace {

// Qt's own interface for a line edit in every respect but one: its attribute run is the whole
// text, where Qt's ends where it starts and Orca, building the spoken line from the runs, drops
// the last character ("FF800" for FF8000, nothing for "0").
class WholeAttributeRun : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  explicit WholeAttributeRun(QAccessibleInterface* qts)
      : qts_(qts), qtsId_(QAccessible::uniqueId(qts)), text_(qts->textInterface()) {}
  ~WholeAttributeRun() override { QAccessible::deleteAccessibleInterface(qtsId_); }

  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    const QString attributes = text_->attributes(offset, startOffset, endOffset);
    *startOffset = 0;
    *endOffset = text_->characterCount();
    return attributes;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return qts_->interface_cast(type);
  }

  bool isValid() const override { return qts_->isValid(); }
  QObject* object() const override { return qts_->object(); }
  QWindow* window() const override { return qts_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qts_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return qts_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return qts_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return qts_->parent(); }
  QAccessibleInterface* child(int index) const override { return qts_->child(index); }
  int childCount() const override { return qts_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return qts_->indexOfChild(child);
  }
  QString text(QAccessible::Text t) const override { return qts_->text(t); }
  void setText(QAccessible::Text t, const QString& text) override { qts_->setText(t, text); }
  QRect rect() const override { return qts_->rect(); }
  QAccessible::Role role() const override { return qts_->role(); }
  QAccessible::State state() const override { return qts_->state(); }

  void selection(int index, int* startOffset, int* endOffset) const override {
    text_->selection(index, startOffset, endOffset);
  }
  int selectionCount() const override { return text_->selectionCount(); }
  void addSelection(int startOffset, int endOffset) override {
    text_->addSelection(startOffset, endOffset);
  }
  void removeSelection(int index) override { text_->removeSelection(index); }
  void setSelection(int index, int startOffset, int endOffset) override {
    text_->setSelection(index, startOffset, endOffset);
  }
  int cursorPosition() const override { return text_->cursorPosition(); }
  void setCursorPosition(int position) override { text_->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    return text_->text(startOffset, endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    return text_->textBeforeOffset(offset, boundary, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    return text_->textAfterOffset(offset, boundary, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    return text_->textAtOffset(offset, boundary, startOffset, endOffset);
  }
  int characterCount() const override { return text_->characterCount(); }
  QRect characterRect(int offset) const override { return text_->characterRect(offset); }
  int offsetAtPoint(const QPoint& point) const override { return text_->offsetAtPoint(point); }
  void scrollToSubstring(int startIndex, int endIndex) override {
    text_->scrollToSubstring(startIndex, endIndex);
  }

 private:
  // Qt's interface stays in Qt's cache, known only here, and goes with this one.
  QAccessibleInterface* qts_;
  QAccessible::Id qtsId_;
  QAccessibleTextInterface* text_;
};

QAccessibleInterface* WholeAttributeRunFactory(const QString& className, QObject* object) {
  static bool askingQt = false;
  if (askingQt || className != QLatin1String("QLineEdit")) {
    return nullptr;
  }
  askingQt = true;
  QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
  askingQt = false;
  return qts != nullptr && qts->textInterface() != nullptr ? new WholeAttributeRun(qts) : nullptr;
}

}  // namespace

void InstallWholeAttributeRuns() {
  static const bool installed = [] {
    QAccessible::installFactory(WholeAttributeRunFactory);
    return true;
  }();
  (void)installed;
}

void SettleCaret(QLineEdit* box) {
  // A line edit that was never written moves its caret "from nowhere" to 0 on its first focus,
  // and sends that move before the focus; Orca takes the move for the focus change and announces
  // nothing. Written once, the caret is already where the focus leaves it.
  box->setText(box->text());
}
