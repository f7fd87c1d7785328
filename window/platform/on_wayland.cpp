#include "window/platform/on_wayland.h"

#include <QByteArray>
#include <QGuiApplication>

bool IsWaylandPlatform(const QByteArray& name) {
  return name.startsWith("wayland");
}

bool OnWayland() {
  return IsWaylandPlatform(QGuiApplication::platformName().toLatin1());
}
