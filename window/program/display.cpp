#include "window/program/display.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

[[noreturn]] void NoDisplay(const char* why) {
  std::fprintf(stderr, "colour-mixer: cannot open a display (%s)\n", why);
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
QByteArray tried;

// Without a platform plugin Qt aborts after advising a reinstall, which crash reporters record as
// a crash. Its messages on the way there say the same thing many times; one line says it better.
void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    NoDisplay(("tried " + tried).constData());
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

// Qt on its own takes X11 unless the session says Wayland; a compositor's socket is the surer
// sign, and X11 stays the fallback where the compositor also runs an X server. The platforms to
// try, as the user would read them.
QByteArray ChoosePlatform(int argc, char** argv) {
  QByteArray platforms;
  if (const char* chosen = PlatformArgument(argc, argv)) {
    platforms = chosen;
  } else if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    platforms = qgetenv("QT_QPA_PLATFORM");
  } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    platforms = "wayland;xcb";
    qputenv("QT_QPA_PLATFORM", platforms);
  } else if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    platforms = "xcb";
    qputenv("QT_QPA_PLATFORM", platforms);
  } else {
    NoDisplay("neither WAYLAND_DISPLAY nor DISPLAY is set");
  }
  return platforms.replace(';', ", ");
}

}  // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv) {
  tried = ChoosePlatform(argc, argv);
  const QtMessageHandler previous = qInstallMessageHandler(HoldWhileOpening);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  // Opened after all: what Qt said on the way is worth showing as usual.
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                     message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
  return application;
}
