#pragma once

#include <QWidget>

// A notice with nothing on screen, which a screen reader speaks as it appears, wherever the focus
// is: how a result is heard without the user moving to it.
class Announcement : public QWidget {
  Q_OBJECT

 public:
  explicit Announcement(QWidget* parent);

  // Speaks the text now, even the same text again.
  void Say(const QString& text);
};
