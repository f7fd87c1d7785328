#pragma once

#include <QApplication>

#include <memory>

// The application, on the display the user chose (-platform, QT_QPA_PLATFORM) or, failing a
// choice, on Wayland where a compositor runs and on X11 otherwise. Where no display can be
// opened, prints one line saying so on standard error and exits with status 1.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv);
