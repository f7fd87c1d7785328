#pragma once

#include <QByteArray>
#include <QByteArrayList>

// Why none of the platforms tried (Qt's plugin names, in the order tried) opened, in one line:
// a name no installed plugin has, a plugin that is there but cannot be loaded, or a plugin that
// loads but finds no display. For use once Qt has given up: it loads the plugins' files to see.
QByteArray WhyNoPlatformOpened(const QByteArrayList& tried);

// Whether a platform plugin of that name is installed where Qt looks for it; read from the
// plugins' files without loading them, before the application exists too.
bool PlatformPluginInstalled(const QByteArray& name);
