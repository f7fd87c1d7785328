#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

// Picture1: paints its own fill and a sunken edge, so that no palette or style sheet can hide
// the colour it was given. Before the first colour it shows the window's ordinary background.
// Its accessible description says which colour it shows; a review of the window reads its name
// with it.
class Swatch : public QWidget {
  Q_OBJECT

 public:
  explicit Swatch(QWidget* parent);

  // The fill, and what a screen reader hears of it, from now on.
  void SetColour(const QColor& colour);
  // The colour last set, or nothing before the first.
  std::optional<QColor> Colour() const { return colour_; }
  // Its line in a screen reader's review of the window: its name, then its description.
  QString ReviewLine() const;

  // Top and left edges in the deep edge colour for the window's background, bottom and right
  // in the edge colour (colour/contrast.h), this many pixels wide.
  static constexpr int kEdgeWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> colour_;
};
