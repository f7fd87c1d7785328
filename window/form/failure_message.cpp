#include "window/form/failure_message.h"

#include <QCoreApplication>

#include "window/handlers/failure.h"

namespace {

// A value box by its caption and its name; any other control by its name.
QString Where(Control control) {
  const QString name = QString::fromLatin1(ControlName(control));
  for (const Row row : kRows) {
    if (ValueBox(row) == control) {
      return QCoreApplication::translate("FailureMessage", "%1 (%2)",
                                         "a value box: its caption, then its name")
          .arg(QString::fromUtf8(Caption(row)), name);
    }
  }
  return name;
}

}  // namespace

QString FailureMessage(const Failure& failure) {
  const QString where = Where(failure.control);
  switch (failure.kind) {
    case FailureKind::NotANumber:
      return QCoreApplication::translate("FailureMessage", "The text in %1 is not a number.")
          .arg(where);
    case FailureKind::OutOfRange:
      return QCoreApplication::translate(
                 "FailureMessage",
                 "The number in %1 is out of range: it must lie from -32768 to 32767.")
          .arg(where);
    case FailureKind::InvalidArgument:
      return QCoreApplication::translate(
                 "FailureMessage",
                 "The number in %1 is an invalid argument: a colour component cannot be negative.")
          .arg(where);
    case FailureKind::ControlOperationFailed:
      return QCoreApplication::translate("FailureMessage", "A control operation failed on %1.")
          .arg(where);
  }
  return QCoreApplication::translate("FailureMessage", "An unknown failure stopped the program.");
}
