#pragma once

#include <QVariant>

// GNOME's text-scaling-factor as GSettings takes it: a number from 0.5 to 3, its schema's range;
// anything else, of another type or outside that, is its default, 1. So a value gives the same
// window through the settings portal as through GSettings.
double TextScalingFactor(const QVariant& value);

// The largest factor a desktop's text size is taken at, as for QT_SCALE_FACTOR; the window is
// then fitted to its screen.
inline constexpr double kLargestTextScale = 100;
