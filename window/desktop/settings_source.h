#pragma once

#include <QObject>
#include <QVariant>

// GNOME's settings as the desktop publishes them to every program, each by its GSettings schema
// and key: read at once, and heard of again whenever one changes.
class SettingsSource : public QObject {
  Q_OBJECT

 public:
  // The key's value, or an invalid QVariant where the desktop publishes no such key.
  virtual QVariant Value(const QString& schema, const QString& key) const = 0;

 Q_SIGNALS:
  void Changed();
};
