#include "window/desktop/portal_settings.h"

#include <poll.h>

#include <QByteArray>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <future>
#include <optional>
#include <thread>
#include <utility>

#include "window/desktop/followed_keys.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kService[] = "org.freedesktop.portal.Desktop";
constexpr char kPath[] = "/org/freedesktop/portal/desktop";
constexpr char kInterface[] = "org.freedesktop.portal.Settings";
// A running portal answers within milliseconds; one that does not is not waited for long, and the
// first frame not for more than a moment.
constexpr int kAnswerMilliseconds = 500;
constexpr auto kFirstFrameWait = std::chrono::milliseconds(100);
// However fast changes come, the event loop gets its turn after this long of reading them.
constexpr auto kReadingTurn = std::chrono::milliseconds(10);

struct Answer {
  DBusConnection* connection = nullptr;
  // The portal's own name on the bus: changes from anyone else are not its.
  QByteArray portal;
  PortalValues values;
};

void Close(DBusConnection* connection) {
  dbus_connection_close(connection);
  dbus_connection_unref(connection);
}

// Says hello to the bus, as every connection must first; its answer is not waited for, so that
// the question follows at once and one round trip brings the answer.
void SayHello(DBusConnection* connection) {
  DBusMessage* hello = dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "Hello");
  dbus_connection_send(connection, hello, nullptr);
  dbus_message_unref(hello);
}

// Connects, hears changes from then on, and asks for every followed key; runs in the thread.
std::optional<Answer> Ask() {
  const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  if (address.isEmpty()) {  // without it libdbus would launch a bus of its own
    return std::nullopt;
  }
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* connection = dbus_connection_open_private(address.constData(), &error);
  if (connection == nullptr) {
    dbus_error_free(&error);
    return std::nullopt;
  }
  dbus_connection_set_exit_on_disconnect(connection, FALSE);
  SayHello(connection);
  // Sent before the question, so that no change falls between the answer and the first heard.
  dbus_bus_add_match(connection,
                     "type='signal',sender='org.freedesktop.portal.Desktop',"
                     "interface='org.freedesktop.portal.Settings',member='SettingChanged',"
                     "path='/org/freedesktop/portal/desktop'",
                     nullptr);
  DBusMessage* question = dbus_message_new_method_call(kService, kPath, kInterface, "ReadAll");
  dbus_message_set_auto_start(question, FALSE);
  const QStringList schemas = FollowedSchemas();
  QList<QByteArray> names;
  for (const QString& schema : schemas) {
    names << schema.toUtf8();
  }
  QList<const char*> pointers;
  for (const QByteArray& name : names) {
    pointers << name.constData();
  }
  const char** array = pointers.data();
  dbus_message_append_args(question, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING, &array,
                           static_cast<int>(pointers.size()), DBUS_TYPE_INVALID);
  DBusMessage* reply =
      dbus_connection_send_with_reply_and_block(connection, question, kAnswerMilliseconds, &error);
  dbus_message_unref(question);
  std::optional<PortalValues> values;
  if (reply != nullptr) {
    values = ReadAllAnswer(reply);
  }
  dbus_error_free(&error);
  if (!values) {
    if (reply != nullptr) {
      dbus_message_unref(reply);
    }
    Close(connection);
    return std::nullopt;
  }
  Answer answer{connection, dbus_message_get_sender(reply), std::move(*values)};
  dbus_message_unref(reply);
  return answer;
}

// The one reading of this run.
struct Reading {
  Clock::time_point asked;
  std::thread thread;
  std::future<std::optional<Answer>> future;
  std::optional<Answer> answer;
  bool taken = false;

  ~Reading() {
    if (thread.joinable()) {
      thread.join();
    }
    if (answer && !taken) {
      Close(answer->connection);
    }
  }

  // Whether the answer has come, waiting up to the time given for it.
  bool Arrived(Clock::time_point until) {
    if (!future.valid()) {
      return true;
    }
    if (future.wait_until(until) != std::future_status::ready) {
      return false;
    }
    answer = future.get();
    return true;
  }
};

Reading reading;

class Portal : public SettingsSource {
  Q_OBJECT

 public:
  ~Portal() override {
    if (answer_) {
      Close(answer_->connection);
    }
  }

  // Follows the answer's connection from now on.
  void Take(Answer answer) {
    answer_ = std::move(answer);
    const int descriptor = [this] {
      int found = -1;
      dbus_connection_get_unix_fd(answer_->connection, &found);
      return found;
    }();
    notifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Portal::Hear);
    // Changes that came with the answer are already read.
    Hear();
  }

  // Waits for the answer where it is still to come, and takes it when it does.
  void Await() {
    auto* poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [this, poll] {
      if (!reading.Arrived(Clock::now())) {
        return;
      }
      poll->deleteLater();
      if (reading.answer) {
        reading.taken = true;
        Take(std::move(*reading.answer));
        Q_EMIT Changed();
      }
    });
    poll->start();
  }

  QVariant Value(const QString& schema, const QString& key) const override {
    return answer_ ? answer_->values.Value(schema, key) : QVariant();
  }

 private:
  // Reads what has come, for a turn at most, and tells of it once.
  void Hear() {
    DBusConnection* connection = answer_->connection;
    const Clock::time_point until = Clock::now() + kReadingTurn;
    bool changed = false;
    do {
      dbus_connection_read_write(connection, 0);
      while (DBusMessage* message = dbus_connection_pop_message(connection)) {
        const char* sender = dbus_message_get_sender(message);
        if (sender != nullptr && answer_->portal == sender &&
            dbus_message_has_path(message, kPath)) {
          changed = TakeSettingChanged(message, answer_->values) || changed;
        }
        dbus_message_unref(message);
      }
    } while (Readable() && Clock::now() < until);
    if (!dbus_connection_get_is_connected(connection)) {
      notifier_->setEnabled(false);
    }
    if (changed) {
      Q_EMIT Changed();
    }
  }

  bool Readable() const {
    pollfd descriptor{static_cast<int>(notifier_->socket()), POLLIN, 0};
    return poll(&descriptor, 1, 0) > 0;
  }

  std::optional<Answer> answer_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace

void StartReadingPortal() {
  reading.asked = Clock::now();
  std::packaged_task<std::optional<Answer>()> ask(Ask);
  reading.future = ask.get_future();
  reading.thread = std::thread(std::move(ask));
}

std::unique_ptr<SettingsSource> PortalSettings() {
  auto portal = std::make_unique<Portal>();
  if (!reading.Arrived(reading.asked + kFirstFrameWait)) {
    portal->Await();
    return portal;
  }
  if (!reading.answer) {
    return nullptr;
  }
  reading.taken = true;
  portal->Take(std::move(*reading.answer));
  return portal;
}

#include "portal_settings.moc"
