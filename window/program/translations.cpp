#include "window/program/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations(const QLocale& locale) {
  // A missing catalogue is not an error: English is the source language.
  if (!program_.load(locale, QStringLiteral("colour-mixer"), QStringLiteral("_"),
                     QStringLiteral(":/i18n"))) {
    return;
  }
  QCoreApplication::installTranslator(&program_);
  // Qt's texts in the same language as the program's, never in another: Qt's catalogue also sets
  // the layout direction, and one for a right-to-left language would turn the bars round in a
  // window whose layout is fixed and reads left to right.
  if (qt_.load(QLocale(program_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&program_);
}
