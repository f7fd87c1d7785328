#pragma once

class QObject;
class SettingsSource;

// Where GNOME's settings come from: the settings portal where one runs, or else, on GNOME,
// GSettings; nothing elsewhere. The source belongs to the owner.
SettingsSource* DesktopSettings(QObject* owner);
