#pragma once

#include <QTranslator>

class QLocale;

// The program's own texts in the locale's language, and Qt's (context menus, message box buttons)
// in the same one, for as long as this lives. A language the program has no catalogue for leaves
// the English source texts, Qt's as well: the window is in one language, and reads left to right.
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
