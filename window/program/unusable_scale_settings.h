#pragma once

#include <QByteArrayList>

// Removes from the environment each of Qt's scale settings (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI) that would leave no usable window, so that Qt runs at its
// normal size; to be called before the application is built. Returns, for each one removed, its
// setting and why, as: QT_SCALE_FACTOR "0" ignored: not a scale factor from 1 to 100.
QByteArrayList DropUnusableScaleSettings();

// Each of those settings that is set, as NAME "value".
QByteArrayList UserScaleSettings();
