#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

// Picture1: paints its own fill and a sunken edge, so that no palette or style sheet can hide
// the colour it was given. Before the first colour it shows the window's ordinary background.
// Its accessible description says which colour it shows.
class Swatch : public QWidget {
  Q_OBJECT

 public:
  explicit Swatch(QWidget* parent);

  // The fill, and what a screen reader hears of it, from now on.
  void SetColour(const QColor& colour);
  // The colour last set, or nothing before the first.
  std::optional<QColor> Colour() const { return colour_; }

  // Edge colours for a background: top and left at least 4.5:1 against it, bottom and right at
  // least 3:1, both on the side (darker or lighter) where the contrast can reach further.
  static QColor DeepEdge(const QColor& background);
  static QColor Edge(const QColor& background);
  // The WCAG contrast ratio of two colours, 1 to 21.
  static double Contrast(const QColor& a, const QColor& b);

  static constexpr int kEdgeWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> colour_;
};
