#pragma once

#include <QByteArrayList>

// Qt's scale settings, which the user may set: one factor for every screen, one a screen, and the
// DPI fonts are sized for.
inline constexpr char kScaleFactorSetting[] = "QT_SCALE_FACTOR";
inline constexpr char kScreenScaleFactorsSetting[] = "QT_SCREEN_SCALE_FACTORS";
inline constexpr char kFontDpiSetting[] = "QT_FONT_DPI";

// Removes from the environment each of Qt's scale settings (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI) that would leave no usable window, so that Qt runs at its
// normal size; to be called before the application is built. Returns, for each one removed, its
// setting and why, as: QT_SCALE_FACTOR "0" ignored: not a scale factor from 1 to 100.
QByteArrayList DropUnusableScaleSettings();

// Each of those settings that is set, as NAME "value".
QByteArrayList UserScaleSettings();

// Has Qt grow every window by the factor, through its own QT_SCALE_FACTOR, which it reads once as
// the application starts: to be called before then. Nothing where the user sets any of Qt's
// scale settings. Returns the factor Qt is to apply to every window, the user's or this one.
double ScaleWindowsBy(double factor);
