#include "window/program/display.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "window/platform/on_wayland.h"
#include "window/platform/wayland_compositor_answers.h"
#include "window/program/platform_failure.h"
#include "window/program/unusable_scale_settings.h"

namespace {

// One line of the program's own on standard error.
void Say(const QByteArray& line) {
  std::fprintf(stderr, "colour-mixer: %s\n", line.constData());
}

[[noreturn]] void Fail(const QByteArray& why) {
  Say(why);
  std::_Exit(1);
}

// A message Qt gave while the display was being opened, kept until it is known whether to show it.
struct HeldMessage {
  QtMsgType type;
  std::string category, file, function;
  int line;
  QString text;
};

std::vector<HeldMessage> held;
QByteArrayList tried;
QByteArrayList ignored;
QtMessageHandler usual_handler;

void Show(std::vector<HeldMessage>::const_iterator from) {
  for (; from != held.cend(); ++from) {
    const QMessageLogContext context(from->file.c_str(), from->line, from->function.c_str(),
                                     from->category.c_str());
    qt_message_output(from->type, context, from->text);
  }
}

// What the user asked to see by setting QT_DEBUG_PLUGINS is shown whatever happens.
bool DebuggingPlugins() {
  return qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS");
}

// Without a platform plugin Qt aborts after advising a reinstall, which crash reporters record as
// a crash. Its messages on the way there say the same thing many times; one line says it better.
void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    qInstallMessageHandler(usual_handler);
    if (DebuggingPlugins()) {
      Show(held.cbegin());
    }
    Fail(WhyNoPlatformOpened(tried));
  }
  held.push_back({type, context.category ? context.category : "", context.file ? context.file : "",
                  context.function ? context.function : "", context.line, text});
}

// The value of -platform, or nothing when it is not given.
const char* PlatformArgument(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      return argv[i + 1];
    }
  }
  return nullptr;
}

// Where a platform failed before the one that opened, Qt ends its attempt with a line in this
// category: what it said up to there is about a platform the program does not run on.
std::vector<HeldMessage>::const_iterator AfterFailedPlatforms() {
  const auto last = std::find_if(held.crbegin(), held.crend(), [](const HeldMessage& message) {
    return message.category == "qt.qpa.plugin";
  });
  return last.base();
}

}  // namespace

// Qt on its own takes X11 unless the session says Wayland; a compositor's socket is the surer
// sign, and X11 stays the fallback where the compositor also runs an X server. The plugin names
// are read as Qt reads them ("xcb:arguments;wayland").
QByteArrayList ChoosePlatforms(int argc, char** argv) {
  QByteArray platforms;
  if (const char* chosen = PlatformArgument(argc, argv)) {
    platforms = chosen;
  } else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    platforms = qgetenv("QT_QPA_PLATFORM");
  } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    platforms = "wayland;xcb";
    qputenv("QT_QPA_PLATFORM", platforms);
  } else if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    platforms = "xcb";
    qputenv("QT_QPA_PLATFORM", platforms);
  } else {
    Fail("cannot open a display (neither WAYLAND_DISPLAY nor DISPLAY is set)");
  }
  QByteArrayList names;
  for (const QByteArray& platform : platforms.split(';')) {
    const QByteArray name = platform.split(':').front().toLower();
    if (!name.isEmpty()) {
      names << name;
    }
  }
  ignored = DropUnusableScaleSettings();
  return names;
}

bool OpensOnWayland(const QByteArrayList& platforms) {
  if (platforms.isEmpty() || !IsWaylandPlatform(platforms.front())) {
    return false;
  }
  // Alone, it opens or the program ends.
  return platforms.size() == 1 ||
         (PlatformPluginInstalled(platforms.front()) && WaylandCompositorAnswers());
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, const QByteArrayList& platforms) {
  tried = platforms;
  usual_handler = qInstallMessageHandler(HoldWhileOpening);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(usual_handler);
  // Below 15 bits a pixel Qt 6.4 finds no image format to paint the window in: every paint fails,
  // and the program crashes soon after.
  constexpr int kLeastDepth = 15;
  if (const QScreen* screen = QGuiApplication::primaryScreen();
      screen && screen->depth() < kLeastDepth) {
    Fail("the screen's colour depth of " + QByteArray::number(screen->depth()) +
         " bits is not supported; at least " + QByteArray::number(kLeastDepth) + " are needed");
  }
  for (const QByteArray& setting : ignored) {
    Say(setting);
  }
  // Opened after all: what Qt said about the platform that opened is worth showing as usual.
  const bool fell_back =
      !tried.isEmpty() && QGuiApplication::platformName().toLower() != tried.front();
  Show(fell_back && !DebuggingPlugins() ? AfterFailedPlatforms() : held.cbegin());
  held.clear();
  return application;
}
