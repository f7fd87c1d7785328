#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "window/handlers/failure.h"
#include "window/handlers/form_controls.h"

class ApplyButton;
class ColourBar;
class QLabel;
class QLineEdit;
class Swatch;

// The program's one window: twelve controls at fixed pixel positions, and the four bindings
// that run the handlers. Every failure leaving a handler goes to the report it was given.
class Form1 : public QWidget, public FormControls {
  Q_OBJECT

 public:
  using Report = std::function<void(QWidget* window, const Failure& failure)>;

  explicit Form1(Report report);

  std::optional<std::u32string> GetText(Control box) override;
  bool SetText(Control box, std::string_view text) override;
  std::optional<Component> GetValue(Control bar) override;
  bool SetBackColour(ColourValue colour) override;

 private:
  void CreateControls();
  void Bind();
  void Deliver(const std::optional<Failure>& failure);
  QLineEdit* Box(Control control) const;
  ColourBar* ScrollBar(Control control) const;

  Report report_;
  Swatch* picture1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  ApplyButton* command1_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  ColourBar* hscroll1_ = nullptr;
  ColourBar* hscroll2_ = nullptr;
  ColourBar* hscroll3_ = nullptr;
  QLineEdit* text4_ = nullptr;
};
