#pragma once

#include <QApplication>
#include <QByteArrayList>

#include <memory>

// Qt's platform plugins to try, in order: the one the user chose (-platform, QT_QPA_PLATFORM) or,
// failing a choice, Wayland where a compositor runs and X11 after it. Scale settings that would
// leave no usable window are dropped, to be told of once the application opens. To be called
// first; where no display is named at all, prints one line saying so and exits with status 1.
QByteArrayList ChoosePlatforms(int argc, char** argv);

// Whether the application will open on Wayland: the first platform to try is Wayland and, where
// another follows it, its plugin is installed and its compositor answers. Known so before the
// application exists, which reads the scale it is to apply as it starts.
bool OpensOnWayland(const QByteArrayList& platforms);

// The application on the first of the platforms that opens, silent about one that failed before
// it; the scale settings dropped, one line each. Where none opens, or the screen has too few
// colours to be painted on, prints one line saying why on standard error and exits with status 1.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, const QByteArrayList& platforms);
