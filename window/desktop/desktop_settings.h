#pragma once

class QObject;
class SettingsSource;

// Where GNOME's settings come from: the settings portal where one runs, or else, on GNOME,
// GSettings; nothing elsewhere. The source belongs to the owner.
SettingsSource* DesktopSettings(QObject* owner);

// GNOME's text-scaling-factor (see TextScalingFactor), read before the application exists, for Qt
// to scale by from its start: from GSettings on GNOME, whose value GNOME's settings portal serves
// too, so that the portal's answer is not waited for; 1 elsewhere, or where the desktop publishes
// none.
double DesktopTextScale();
