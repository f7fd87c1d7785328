#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "window/failure.h"
#include "window/form_controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The program's one window: twelve controls at fixed pixel positions, and the four bindings
// that run the handlers. Every failure leaving a handler goes to the report it was given.
class Form1 : public QWidget, public FormControls {
 public:
  using Report = std::function<void(QWidget* window, const Failure& failure)>;

  explicit Form1(Report report);

  std::optional<std::string> GetText(Control box) override;
  bool SetText(Control box, std::string_view text) override;
  std::optional<Component> GetValue(Control bar) override;
  bool SetBackColour(ColourValue colour) override;

 private:
  void CreateControls();
  void Bind();
  void Deliver(const std::optional<Failure>& failure);
  QLineEdit* Box(Control control) const;
  QScrollBar* ScrollBar(Control control) const;

  Report report_;
  QFrame* picture1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QPushButton* command1_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QScrollBar* hscroll1_ = nullptr;
  QScrollBar* hscroll2_ = nullptr;
  QScrollBar* hscroll3_ = nullptr;
  QLineEdit* text4_ = nullptr;
};
