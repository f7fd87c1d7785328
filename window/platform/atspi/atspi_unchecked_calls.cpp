#include "window/platform/atspi_unchecked_calls.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Qt's bridge answers for every accessible object below this path, on its connection of this
// name.
const QString kAccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kBridgeConnection = QStringLiteral("a11y");

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kEditableText = QStringLiteral("org.a11y.atspi.EditableText");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kValue = QStringLiteral("org.a11y.atspi.Value");

// The answer to a refused call. libatspi aborts its client on an error from a property's Set, so
// a property left as it was answers as if set.
QDBusMessage Refused(const QDBusMessage& call, QDBusError::ErrorType error, const QString& why) {
  if (call.interface() == kProperties && call.member() == QLatin1String("Set")) {
    return call.createReply();
  }
  return call.createErrorReply(error, why);
}

// The object a call is for: "/org/a11y/atspi/accessible/<id>", or none (the application's root).
QAccessibleInterface* Target(const QDBusMessage& call) {
  bool isId = false;
  const QAccessible::Id id = call.path().section(QLatin1Char('/'), 5).toUInt(&isId);
  return isId ? QAccessible::accessibleInterface(id) : nullptr;
}

// Behind a modal window the keyboard reaches nothing; a client there may only read.
bool ChangesBlockedWindow(const QDBusMessage& call, QAccessibleInterface* target) {
  const QString& member = call.member();
  const bool reads = member.startsWith(QLatin1String("Get")) ||
                     member.startsWith(QLatin1String("Is")) ||
                     member == QLatin1String("Contains") || member == QLatin1String("Introspect");
  const QWindow* modal = QGuiApplication::modalWindow();
  const QWindow* window = target->window();
  return !reads && modal != nullptr && window != nullptr && window != modal;
}

// An edit within the text, taking no more of the text it carries than was sent. Qt's bridge
// resizes the text to the length given, and pads the box's text to any offset past its end.
// The range's end may be -1, the end of the text. Answers the call where it is refused.
std::optional<QDBusMessage> CheckEdit(QDBusMessage& call, QAccessibleInterface* target) {
  static const QList<std::pair<QString, QString>> kSignatures = {
      {QStringLiteral("SetTextContents"), QStringLiteral("s")},
      {QStringLiteral("InsertText"), QStringLiteral("isi")},
      {QStringLiteral("PasteText"), QStringLiteral("i")},
      {QStringLiteral("DeleteText"), QStringLiteral("ii")},
      {QStringLiteral("CutText"), QStringLiteral("ii")},
      {QStringLiteral("CopyText"), QStringLiteral("ii")}};
  const QString& member = call.member();
  const auto known = std::find_if(kSignatures.begin(), kSignatures.end(),
                                  [&member](const auto& entry) { return entry.first == member; });
  if (known == kSignatures.end()) {
    return std::nullopt;
  }
  if (call.signature() != known->second) {
    return Refused(call, QDBusError::InvalidArgs,
                   QStringLiteral("%1 takes (%2)").arg(member, known->second));
  }
  const QAccessibleTextInterface* text = target->textInterface();
  if (text == nullptr) {
    return std::nullopt;
  }
  const int length = text->characterCount();
  QList<QVariant> arguments = call.arguments();
  const auto within = [length](int offset) { return offset >= 0 && offset <= length; };
  if (member == QLatin1String("InsertText") || member == QLatin1String("PasteText")) {
    if (!within(arguments[0].toInt())) {
      return call.createReply(false);
    }
  }
  if (member == QLatin1String("InsertText")) {
    const int sent = arguments[2].toInt();
    if (sent < 0) {
      return call.createReply(false);
    }
    arguments[2] = static_cast<int>(std::min<qsizetype>(sent, arguments[1].toString().size()));
  }
  if (known->second == QLatin1String("ii")) {
    const int start = arguments[0].toInt();
    const int end = arguments[1].toInt() == -1 ? length : arguments[1].toInt();
    if (!within(start) || !within(end) || end < start) {
      return call.createReply(false);
    }
    arguments[1] = end;
  }
  call.setArguments(arguments);
  return std::nullopt;
}

// A range measured within the text: Qt's bridge measures it a character at a time, for 2^31 of
// them where asked.
void BoundMeasuredRange(QDBusMessage& call, QAccessibleInterface* target) {
  const QAccessibleTextInterface* text = target->textInterface();
  if (call.member() != QLatin1String("GetRangeExtents") ||
      call.signature() != QLatin1String("iiu") || text == nullptr) {
    return;
  }
  const int length = text->characterCount();
  QList<QVariant> arguments = call.arguments();
  const int end = arguments[1].toInt();
  arguments[0] = std::clamp(arguments[0].toInt(), 0, length);
  arguments[1] = end < 0 || end > length ? length : end;
  call.setArguments(arguments);
}

// A value of a number type, the nearest whole one within the object's range: Qt's bridge takes any
// variant as a double, and Qt's bar converts it to int, wrapping outside the int range.
std::optional<QDBusMessage> CheckValue(QDBusMessage& call, QAccessibleInterface* target) {
  QList<QVariant> arguments = call.arguments();
  if (arguments[0].toString() != kValue ||
      arguments[1].toString() != QLatin1String("CurrentValue")) {
    return std::nullopt;
  }
  const QVariant sent = qvariant_cast<QDBusVariant>(arguments[2]).variant();
  static const QList<int> kNumbers = {QMetaType::Double,   QMetaType::Int,       QMetaType::UInt,
                                      QMetaType::LongLong, QMetaType::ULongLong, QMetaType::Short,
                                      QMetaType::UShort,   QMetaType::UChar};
  if (!kNumbers.contains(sent.typeId()) || std::isnan(sent.toDouble())) {
    return Refused(call, QDBusError::InvalidArgs, QStringLiteral("CurrentValue takes a number"));
  }
  QAccessibleValueInterface* value = target->valueInterface();
  if (value == nullptr) {
    return std::nullopt;
  }
  const double least = value->minimumValue().toDouble();
  const double most = value->maximumValue().toDouble();
  // Whole, so that no conversion of Qt's has to round it.
  const double taken = std::clamp(std::round(sent.toDouble()), least, most);
  arguments[2] = QVariant::fromValue(QDBusVariant(taken));
  call.setArguments(arguments);
  return std::nullopt;
}

// What an object's description says it takes: "interface" for each interface it has, and
// "interface.method" the method's in-arguments.
QHash<QString, QString> Described(const QString& introspection) {
  QHash<QString, QString> described;
  // Qt's bridge describes the interfaces alone, which the bus puts in one node.
  QXmlStreamReader reader(QStringLiteral("<node>%1</node>").arg(introspection));
  QString interface;
  QString method;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString name = attributes.value(QLatin1String("name")).toString();
    if (reader.name() == QLatin1String("interface")) {
      interface = name;
      described.insert(interface, QString());
    } else if (reader.name() == QLatin1String("method")) {
      method = interface + QLatin1Char('.') + name;
      described.insert(method, QString());
    } else if (reader.name() == QLatin1String("arg") &&
               attributes.value(QLatin1String("direction")) != QLatin1String("out")) {
      described[method] += attributes.value(QLatin1String("type"));
    }
  }
  return described;
}

// What reaches Qt's bridge: every call checked first, and passed on checked or answered here.
class CheckedCalls : public QDBusVirtualObject {
 public:
  explicit CheckedCalls(QDBusVirtualObject* qts) : QDBusVirtualObject(qts), qts_(qts) {}

  QString introspect(const QString& path) const override { return qts_->introspect(path); }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    QDBusMessage call = message;
    if (const std::optional<QDBusMessage> answer = Refusal(call)) {
      connection.send(*answer);
      return true;
    }
    return qts_->handleMessage(call, connection);
  }

 private:
  // Qt's bridge reads a call's arguments without looking, and crashes on a call with fewer than
  // it reads; it reads a property's interface and name before anything else.
  std::optional<QDBusMessage> WrongArguments(const QDBusMessage& call) {
    const QString& interface = call.interface();
    if (interface == kProperties) {
      if (call.signature().startsWith(QLatin1String("ss"))) {
        return std::nullopt;
      }
      return Refused(call, QDBusError::InvalidArgs,
                     QStringLiteral("%1 takes (ss...)").arg(call.member()));
    }
    auto described = descriptions_.constFind(call.path());
    if (described == descriptions_.constEnd()) {
      const QString introspection = qts_->introspect(call.path());
      if (introspection.isEmpty()) {
        return std::nullopt;
      }
      described = descriptions_.insert(call.path(), Described(introspection));
    }
    if (!described->contains(interface)) {
      return interface.startsWith(QLatin1String("org.a11y.atspi."))
                 ? std::optional(call.createErrorReply(QDBusError::UnknownInterface, interface))
                 : std::nullopt;
    }
    const auto method = described->constFind(interface + QLatin1Char('.') + call.member());
    if (method == described->constEnd() || *method == call.signature()) {
      return std::nullopt;
    }
    return call.createErrorReply(QDBusError::InvalidArgs,
                                 QStringLiteral("%1 takes (%2)").arg(call.member(), *method));
  }

  std::optional<QDBusMessage> Refusal(QDBusMessage& call) {
    if (std::optional<QDBusMessage> wrong = WrongArguments(call)) {
      return wrong;
    }
    const bool property = call.interface() == kProperties;
    QAccessibleInterface* target = Target(call);
    if (target == nullptr || !target->isValid()) {
      return std::nullopt;
    }
    if (ChangesBlockedWindow(call, target)) {
      return Refused(call, QDBusError::AccessDenied,
                     QStringLiteral("The window is behind a modal window"));
    }
    if (call.interface() == kText) {
      BoundMeasuredRange(call, target);
    }
    if (call.interface() == kEditableText) {
      return CheckEdit(call, target);
    }
    if (property && call.member() == QLatin1String("Set")) {
      if (call.signature() != QLatin1String("ssv")) {
        return Refused(call, QDBusError::InvalidArgs, QStringLiteral("Set takes (ssv)"));
      }
      return CheckValue(call, target);
    }
    return std::nullopt;
  }

  QDBusVirtualObject* qts_;
  // Each object's description, by its path, as Qt's bridge gave it.
  QHash<QString, QHash<QString, QString>> descriptions_;
};

// Puts the checks in front of Qt's bridge, once it answers on the bus.
void PutInFront() {
  QDBusConnection bus(kBridgeConnection);
  QObject* registered = bus.objectRegisteredAt(kAccessiblePath);
  auto* qts = qobject_cast<QDBusVirtualObject*>(registered);
  if (qts == nullptr || dynamic_cast<CheckedCalls*>(qts) != nullptr) {
    return;
  }
  bus.unregisterObject(kAccessiblePath);
  bus.registerVirtualObject(kAccessiblePath, new CheckedCalls(qts), QDBusConnection::SubPath);
}

// Qt's bridge tells of its activation just before it starts answering on the bus.
class OnActivation : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) {
      QTimer::singleShot(0, qApp, PutInFront);
    }
  }
};

}  // namespace

void GuardAtSpiCalls() {
  static OnActivation onActivation;
  static const bool installed = [] {
    QAccessible::installActivationObserver(&onActivation);
    return true;
  }();
  (void)installed;
  // Where the bridge is already active it may already answer.
  if (QAccessible::isActive()) {
    PutInFront();
  }
}
