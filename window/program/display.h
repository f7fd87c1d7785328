#pragma once

#include <QApplication>

#include <memory>

// The application, on the display the user chose (-platform, QT_QPA_PLATFORM) or, failing a
// choice, on Wayland where a compositor runs and on X11 otherwise; silent about a platform that
// failed before the one that opened. Scale settings that would leave no usable window are
// ignored, one line each. Where no display opens, or the screen has too few colours to be
// painted on, prints one line saying why on standard error and exits with status 1.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv);
