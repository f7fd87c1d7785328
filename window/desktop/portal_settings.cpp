#include "window/desktop/portal_settings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QStringList>

#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QStringList kSchemas = {QStringLiteral("org.gnome.desktop.interface"),
                              QStringLiteral("org.gnome.desktop.a11y.interface")};
// A running portal answers within milliseconds; one that does not is not waited for long.
constexpr int kAnswerMilliseconds = 500;

class Portal : public SettingsSource {
  Q_OBJECT

 public:
  void Read(QHash<QString, QVariantMap> values) { values_ = std::move(values); }

  QVariant Value(const QString& schema, const QString& key) const override {
    return values_.value(schema).value(key);
  }

 public Q_SLOTS:
  // The namespace, the key and its new value: (ssv).
  void SettingChanged(const QDBusMessage& change) {
    const QVariantList arguments = change.arguments();
    const QString schema = arguments.value(0).toString();
    if (arguments.size() == 3 && kSchemas.contains(schema)) {
      values_[schema].insert(arguments[1].toString(), arguments[2].value<QDBusVariant>().variant());
      Q_EMIT Changed();
    }
  }

 private:
  QHash<QString, QVariantMap> values_;
};

// Every key of the schemas, in one answer: a{sa{sv}}.
QHash<QString, QVariantMap> Values(const QDBusArgument& answer) {
  QHash<QString, QVariantMap> values;
  answer.beginMap();
  while (!answer.atEnd()) {
    QString schema;
    QVariantMap keys;
    answer.beginMapEntry();
    answer >> schema >> keys;
    answer.endMapEntry();
    values[schema].insert(keys);
  }
  answer.endMap();
  return values;
}

}  // namespace

std::unique_ptr<SettingsSource> PortalSettings() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Heard before the first reading, so that no change falls between the two.
  auto portal = std::make_unique<Portal>();
  bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), portal.get(),
              SLOT(SettingChanged(QDBusMessage)));
  QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, "ReadAll");
  read << kSchemas;
  read.setAutoStartService(false);
  const QDBusMessage answer = bus.call(read, QDBus::Block, kAnswerMilliseconds);
  if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 1) {
    return nullptr;
  }
  portal->Read(Values(answer.arguments().front().value<QDBusArgument>()));
  return portal;
}

#include "portal_settings.moc"
