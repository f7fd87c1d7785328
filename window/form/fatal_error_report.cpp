#include "window/form/fatal_error_report.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "window/form/failure_message.h"

void FatalErrorReport(QWidget* window, const Failure& failure) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Form1"), FailureMessage(failure),
                  QMessageBox::Ok, window);
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(QCoreApplication::translate(
      "FatalErrorReport", "colour-mixer ends when you close this message."));
  box.exec();
}
