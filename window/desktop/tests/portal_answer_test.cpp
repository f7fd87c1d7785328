// What a settings portal sends, in every type it might send it, and what is taken of it. The
// messages are written as GVariant text and turned into D-Bus messages as a bus would carry them.
#include <gio/gio.h>

#include <QTest>

#include <memory>

#include "window/desktop/portal_answer.h"

namespace {

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

// The body, a tuple in GVariant's text form, in a D-Bus message: a method's answer, or a signal.
Message Carried(const char* body, bool signal) {
  // A parsing failure is a mistake in the test's own text, so it ends the run through qFatal
  // instead of failing one row.
  GError* error = nullptr;
  GVariant* value = g_variant_parse(nullptr, body, nullptr, nullptr, &error);
  if (value == nullptr) {
    qFatal("%s: %s", body, error->message);
  }
  GDBusMessage* message = nullptr;
  GDBusMessage* call = g_dbus_message_new_method_call("org.freedesktop.portal.Desktop",
                                                      "/org/freedesktop/portal/desktop",
                                                      "org.freedesktop.portal.Settings", "ReadAll");
  // A reply is made from the call it answers and refers to that call's serial, so the serial is
  // set before the reply is created.
  g_dbus_message_set_serial(call, 1);
  message = signal ? g_dbus_message_new_signal("/org/freedesktop/portal/desktop",
                                               "org.freedesktop.portal.Settings", "SettingChanged")
                   : g_dbus_message_new_method_reply(call);
  // The message never goes through a connection, which would number it, so it is numbered by hand:
  // D-Bus does not permit the serial 0.
  g_dbus_message_set_serial(message, 2);
  g_dbus_message_set_body(message, value);
  gsize size = 0;
  guchar* blob = g_dbus_message_to_blob(message, &size, G_DBUS_CAPABILITY_FLAGS_NONE, &error);
  g_object_unref(message);
  g_object_unref(call);
  DBusError failure;
  dbus_error_init(&failure);
  // libdbus checks the bytes as it would those from a bus and copies them into its own message, so
  // the blob can be freed right after.
  DBusMessage* carried =
      dbus_message_demarshal(reinterpret_cast<const char*>(blob), static_cast<int>(size), &failure);
  g_free(blob);
  if (carried == nullptr) {
    qFatal("%s: %s", body, failure.message);
  }
  // The caller owns the message. The tests hold it as a temporary, which lives to the end of the
  // full expression, past the call that reads it.
  return {carried, &dbus_message_unref};
}

const char kInterface[] = "org.gnome.desktop.interface";
const char kA11y[] = "org.gnome.desktop.a11y.interface";
const char kAppearance[] = "org.freedesktop.appearance";

}  // namespace

class PortalAnswerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // An answer of any other type than a{sa{sv}} is no portal's: nothing is read from it.
  void answersOfAnotherTypeAreNoPortal_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("a{sv}") << QByteArray("({'text-scaling-factor': <2.0>},)");
    // The inner values stand bare, not in variants, so the signature has ss where sv is wanted;
    // the next row does the same with a double.
    QTest::newRow("a{sa{ss}}") << QByteArray(
        "({'org.gnome.desktop.interface': {'gtk-theme': 'Adwaita'}},)");
    QTest::newRow("a{sa{sd}}") << QByteArray(
        "({'org.gnome.desktop.interface': {'text-scaling-factor': 2.0}},)");
    QTest::newRow("a{ss}") << QByteArray("({'org.gnome.desktop.interface': 'x'},)");
    // The right dictionary, but inside one more tuple, which makes the argument a struct.
    QTest::newRow("(a{sa{sv}})") << QByteArray(
        "(({'org.gnome.desktop.interface': {'gtk-theme': <'Adwaita'>}},),)");
    QTest::newRow("s") << QByteArray("('a{sa{sv}}',)");
    QTest::newRow("as") << QByteArray("(['org.gnome.desktop.interface'],)");
    // An empty dictionary shows no type of its own, so the @ annotation gives it; the variant
    // round it is what is refused.
    QTest::newRow("v") << QByteArray("(<@a{sa{sv}} {}>,)");
    // Each argument is right alone, but the signature covers the whole body, so a second one is
    // refused.
    QTest::newRow("two answers") << QByteArray("(@a{sa{sv}} {}, @a{sa{sv}} {})");
    QTest::newRow("nothing") << QByteArray("()");
  }
  void answersOfAnotherTypeAreNoPortal() {
    QFETCH(QByteArray, body);
    QVERIFY(!ReadAllAnswer(Carried(body.constData(), false).get()));
  }

  // Each followed key taken in its own type only; anything else is the key's default.
  void valuesTakenInTheirOwnTypeOnly_data() {
    QTest::addColumn<QByteArray>("schema");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("taken");
    const auto row = [](const char* name, const char* schema, const char* key, const char* value,
                        const QVariant& taken) {
      QTest::newRow(name) << QByteArray(schema) << QByteArray(key) << QByteArray(value) << taken;
    };
    // 1.5 is in range and rightly typed, but kFollowedKeys has no text-scaling-factor, so Take
    // stores nothing.
    row("the text scale, which GSettings alone gives", kInterface, "text-scaling-factor", "1.5",
        QVariant());
    row("high contrast", kA11y, "high-contrast", "true", true);
    row("high contrast as the text no", kA11y, "high-contrast", "'no'", QVariant());
    row("high contrast as 99", kA11y, "high-contrast", "99", QVariant());
    row("a colour scheme", kInterface, "color-scheme", "'prefer-dark'",
        QStringLiteral("prefer-dark"));
    row("a colour scheme as a list", kInterface, "color-scheme", "['prefer-dark']", QVariant());
    row("a GTK theme", kInterface, "gtk-theme", "'HighContrast'", QStringLiteral("HighContrast"));
    // GVariant text needs the uint32 prefix, as a bare 1 is a signed int32; 1u makes the expected
    // QVariant unsigned too.
    row("the cross-desktop colour scheme", kAppearance, "color-scheme", "uint32 1", 1u);
    row("the cross-desktop colour scheme signed", kAppearance, "color-scheme", "1", QVariant());
    row("the cross-desktop contrast", kAppearance, "contrast", "uint32 1", 1u);
    row("the cross-desktop contrast as a boolean", kAppearance, "contrast", "true", QVariant());
    row("a key not followed", kInterface, "cursor-size", "24", QVariant());
    row("a followed key in a schema not followed", "org.example", "high-contrast", "true",
        QVariant());
  }
  void valuesTakenInTheirOwnTypeOnly() {
    QFETCH(QByteArray, schema);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QVariant, taken);
    const QByteArray answer = "({'" + schema + "': {'" + key + "': <" + value + ">}},)";
    const std::optional<PortalValues> read =
        ReadAllAnswer(Carried(answer.constData(), false).get());
    // Holds for refused and unfollowed keys too: the form of the answer is right, and only the
    // value is missing from it.
    QVERIFY(read);
    QCOMPARE(read->Value(QString::fromLatin1(schema), QString::fromLatin1(key)), taken);
    // The same through a change, where a value of the wrong type takes back one that was right.
    PortalValues changed = *read;
    const QByteArray change = "('" + schema + "', '" + key + "', <" + value + ">)";
    // The result is left unchecked, since it differs by row: true for a followed key, even with a
    // value of the wrong type, and false for another.
    TakeSettingChanged(Carried(change.constData(), true).get(), changed);
    QCOMPARE(changed.Value(QString::fromLatin1(schema), QString::fromLatin1(key)), taken);
  }

  // xdg-desktop-portal 1.16 sends a namespace once from each backend, the preferred one first.
  void theFirstOfASchemaSentTwiceCounts() {
    // ReadAllAnswer stores 1 from the first entry and skips the 0 in the third, whose schema and
    // key it has already read; the entry between shows that the two need not be adjacent.
    const std::optional<PortalValues> read =
        ReadAllAnswer(Carried("({'org.freedesktop.appearance': {'color-scheme': <uint32 1>}, "
                              "'org.gnome.desktop.a11y.interface': {'high-contrast': <true>}, "
                              "'org.freedesktop.appearance': {'color-scheme': <uint32 0>}},)",
                              false)
                          .get());
    QVERIFY(read);
    QCOMPARE(read->Value(QString::fromLatin1(kAppearance), QStringLiteral("color-scheme")),
             QVariant(1u));
  }

  // The stored true is followed by the text 'yes', whose signature is s and not b: Take removes
  // the entry yet returns true, so the change is reported.
  void aWrongTypeTakesBackTheValueBefore() {
    PortalValues values = *ReadAllAnswer(
        Carried("({'org.gnome.desktop.a11y.interface': {'high-contrast': <true>}},)", false).get());
    QVERIFY(TakeSettingChanged(
        Carried("('org.gnome.desktop.a11y.interface', 'high-contrast', <'yes'>)", true).get(),
        values));
    QCOMPARE(values.Value(QString::fromLatin1(kA11y), QStringLiteral("high-contrast")), QVariant());
  }

  // Each body strays from ssv in one way: no value, a value outside a variant, an argument too
  // many, no schema.
  void changesOfAnotherTypeChangeNothing_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("(ss)") << QByteArray("('org.gnome.desktop.a11y.interface', 'high-contrast')");
    QTest::newRow("(ssb)") << QByteArray(
        "('org.gnome.desktop.a11y.interface', 'high-contrast', true)");
    QTest::newRow("(ssvs)") << QByteArray(
        "('org.gnome.desktop.a11y.interface', 'high-contrast', <true>, '')");
    QTest::newRow("(sv)") << QByteArray("('high-contrast', <true>)");
  }
  void changesOfAnotherTypeChangeNothing() {
    QFETCH(QByteArray, body);
    PortalValues values;
    QVERIFY(!TakeSettingChanged(Carried(body.constData(), true).get(), values));
    QCOMPARE(values.Value(QString::fromLatin1(kA11y), QStringLiteral("high-contrast")), QVariant());
  }
};

// Needs no display and no bus, as the messages are made in memory.
QTEST_GUILESS_MAIN(PortalAnswerTest)
#include "portal_answer_test.moc"
