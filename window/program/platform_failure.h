#pragma once

#include <QByteArray>
#include <QByteArrayList>

// Why none of the platforms tried (Qt's plugin names, in the order tried) opened, in one line:
// a name no installed plugin has, a plugin that is there but cannot be loaded, or a plugin that
// loads but finds no display. For use once Qt has given up: it loads the plugins' files to see.
QByteArray WhyNoPlatformOpened(const QByteArrayList& tried);
