#pragma once

#include <QScrollBar>

// A colour component's bar: horizontal, 0 to 255, reporting only finished changes, and taking the
// keyboard focus (scroll bars take none by default). Every input moves it the way it points.
class ColourBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit ColourBar(QWidget* parent);

  // Ends at once the auto-repeat of a held arrow or trough.
  void StopRepeating();

 protected:
  void wheelEvent(QWheelEvent* event) override;
};
