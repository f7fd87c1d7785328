#pragma once

class QObject;
class SettingsSource;

// Where GNOME's settings come from: the settings portal where one runs, or else, on GNOME,
// GSettings; nothing elsewhere. The source belongs to the owner.
SettingsSource* DesktopSettings(QObject* owner);

// GNOME's text-scaling-factor (see TextScalingFactor), read before the application exists, for Qt
// to scale by from its start: from the settings portal where one answers by now (see
// PortalAnswerByNow), or else from GSettings on GNOME; 1 elsewhere, or where the desktop
// publishes none.
double DesktopTextScale();
