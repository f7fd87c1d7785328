#pragma once

#include <QTranslator>

class QLocale;

// The program's own texts and Qt's (context menus, message box buttons) in the locale's language,
// for as long as this lives. A language with no translation leaves the English source texts.
class Translations {
 public:
  explicit Translations(const QLocale& locale);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

 private:
  QTranslator qt_;
  QTranslator program_;
};
