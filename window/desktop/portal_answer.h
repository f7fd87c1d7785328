#pragma once

#include <dbus/dbus.h>

#include <QHash>
#include <QVariant>

#include <optional>

// The values of the followed keys (see followed_keys.h) that a settings portal sent, each checked
// for its type: a key of the wrong type, or not sent, is absent, and so its default.
class PortalValues {
 public:
  QVariant Value(const QString& schema, const QString& key) const;

  // Takes the value in a variant for the key, where the key is followed; returns whether it was.
  bool Take(const QString& schema, const QString& key, DBusMessageIter* variant);

 private:
  QHash<QString, QVariant> values_;
};

// The followed keys of a ReadAll answer, a{sa{sv}}; nothing where the answer is of another type.
std::optional<PortalValues> ReadAllAnswer(DBusMessage* answer);

// Takes a SettingChanged signal's key, (ssv), into the values; returns whether a followed key was
// in it. Signals of another type change nothing.
bool TakeSettingChanged(DBusMessage* change, PortalValues& values);
