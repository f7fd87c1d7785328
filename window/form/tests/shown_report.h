#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include "window/form/fatal_error_report.h"
#include "window/handlers/failure.h"

// What the failure report's message box showed, read and dismissed from inside its own event
// loop, since the box is modal.
struct ShownReport {
  QString title, text, informative;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

inline ShownReport ShowAndDismissReport(QWidget* window, const Failure& failure) {
  ShownReport shown;
  QTimer dismiss;
  QObject::connect(&dismiss, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      return;
    }
    shown = {box->windowTitle(), box->text(), box->informativeText(), box->textFormat(),
             box->icon()};
    box->accept();
  });
  dismiss.start(10);
  FatalErrorReport(window, failure);
  return shown;
}
