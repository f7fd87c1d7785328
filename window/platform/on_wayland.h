#pragma once

class QByteArray;

// Whether a Qt platform plugin, by its name, is one of Qt's Wayland platforms (wayland,
// wayland-egl, ...), where the Wayland guards act.
bool IsWaylandPlatform(const QByteArray& name);

// Whether the application runs on one of them; false before it exists.
bool OnWayland();
