#include "window/program/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations(const QLocale& locale) {
  // A missing catalogue is not an error: English is the source language.
  if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
  if (program_.load(locale, QStringLiteral("colour-mixer"), QStringLiteral("_"),
                    QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(&program_);
  }
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&program_);
  QCoreApplication::removeTranslator(&qt_);
}
