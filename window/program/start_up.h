#pragma once

#include <QApplication>

#include <memory>

// The application on its display (see OpenDisplay), its windows grown as the desktop grows its
// text (see TextScale), known to desktops by the program's names and icon, with every platform
// guard in place before the first window is shown. Where no usable display opens, prints one line
// saying why and exits with status 1.
std::unique_ptr<QApplication> StartUp(int& argc, char** argv);

// The look the desktop asks for (see FollowDesktopLook), from now on. Called once the window is
// built and before it is shown: the desktop's answer, asked for as the program started, has had
// the window's building to come in, and the first frame has the look wherever it came in time.
void FollowDesktop(QApplication* application);
