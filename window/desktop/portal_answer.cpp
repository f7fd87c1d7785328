/*
 * Turns D-Bus messages from a settings portal into checked values for the followed keys.
 * ReadAllAnswer walks the whole nested dictionary into a new PortalValues, and TakeSettingChanged
 * applies one later change to an existing one. Both check the message's signature first, so the
 * iterator steps that follow need no checks of their own. Both then go through Take, which alone
 * decides what is stored.
 */
#include "window/desktop/portal_answer.h"

#include <QSet>

#include "window/desktop/followed_keys.h"

namespace {

// The newline keeps the two parts apart: joined bare, "a" with "bc" and "ab" with "c" would both
// give "abc".
QString Name(const QString& schema, const QString& key) {
  return schema + QLatin1Char('\n') + key;
}

// A text argument where the iterator is; libdbus has checked it is UTF-8.
QString TextAt(DBusMessageIter* at) {
  const char* text = nullptr;
  dbus_message_iter_get_basic(at, &text);
  return QString::fromUtf8(text);
}

}  // namespace

QVariant PortalValues::Value(const QString& schema, const QString& key) const {
  return values_.value(Name(schema, key));
}

bool PortalValues::Take(const QString& schema, const QString& key, DBusMessageIter* variant) {
  const FollowedKey* followed = FindFollowedKey(schema, key);
  if (followed == nullptr || dbus_message_iter_get_arg_type(variant) != DBUS_TYPE_VARIANT) {
    return false;
  }
  DBusMessageIter value;
  dbus_message_iter_recurse(variant, &value);
  QVariant taken;
  // One value of exactly the key's type; anything else, nested variants included, is not it.
  char* signature = dbus_message_iter_get_signature(&value);
  // For gtk-theme, 's' accepts the signature "s" alone; "as" fails on its first character.
  const bool typed = signature != nullptr && signature[0] == followed->type && signature[1] == 0;
  dbus_free(signature);
  if (typed) {
    // The table's type letters are D-Bus's own type codes, so they serve as cases directly.
    switch (followed->type) {
      case DBUS_TYPE_BOOLEAN: {
        dbus_bool_t on = FALSE;
        dbus_message_iter_get_basic(&value, &on);
        taken = on != FALSE;
        break;
      }
      case DBUS_TYPE_DOUBLE: {
        double number = 0;
        dbus_message_iter_get_basic(&value, &number);
        taken = number;
        break;
      }
      case DBUS_TYPE_UINT32: {
        dbus_uint32_t number = 0;
        dbus_message_iter_get_basic(&value, &number);
        taken = number;
        break;
      }
      case DBUS_TYPE_STRING:
        taken = TextAt(&value);
        break;
    }
  }
  // A value of the wrong type also removes an earlier right one, so the key goes back to its
  // default rather than keeping a stale value.
  if (taken.isValid()) {
    values_.insert(Name(schema, key), taken);
  } else {
    values_.remove(Name(schema, key));
  }
  // True even when the value was refused, since dropping an earlier one is a change as well.
  return true;
}

std::optional<PortalValues> ReadAllAnswer(DBusMessage* answer) {
  if (dbus_message_get_type(answer) != DBUS_MESSAGE_TYPE_METHOD_RETURN ||
      !dbus_message_has_signature(answer, "a{sa{sv}}")) {
    return std::nullopt;
  }
  PortalValues values;
  // A portal that merges its backends' answers may send a schema once from each, the one it
  // prefers first: the first value of a key is the one it stands by.
  QSet<QString> read;
  DBusMessageIter all, schemas;
  dbus_message_iter_init(answer, &all);
  dbus_message_iter_recurse(&all, &schemas);
  for (; dbus_message_iter_get_arg_type(&schemas) == DBUS_TYPE_DICT_ENTRY;
       dbus_message_iter_next(&schemas)) {
    DBusMessageIter entry, keys;
    dbus_message_iter_recurse(&schemas, &entry);
    const QString schema = TextAt(&entry);
    dbus_message_iter_next(&entry);
    dbus_message_iter_recurse(&entry, &keys);
    for (; dbus_message_iter_get_arg_type(&keys) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&keys)) {
      DBusMessageIter pair;
      dbus_message_iter_recurse(&keys, &pair);
      const QString key = TextAt(&pair);
      dbus_message_iter_next(&pair);
      // Marked as read before its type is checked: if the first value has the wrong type, a later
      // right one is still passed over.
      if (!read.contains(Name(schema, key))) {
        read.insert(Name(schema, key));
        values.Take(schema, key, &pair);
      }
    }
  }
  return values;
}

bool TakeSettingChanged(DBusMessage* change, PortalValues& values) {
  if (!dbus_message_is_signal(change, "org.freedesktop.portal.Settings", "SettingChanged") ||
      !dbus_message_has_signature(change, "ssv")) {
    return false;
  }
  DBusMessageIter at;
  dbus_message_iter_init(change, &at);
  const QString schema = TextAt(&at);
  dbus_message_iter_next(&at);
  const QString key = TextAt(&at);
  dbus_message_iter_next(&at);
  return values.Take(schema, key, &at);
}
