#include "window/program/start_up.h"

#include "window/desktop/current_desktop.h"
#include "window/desktop/desktop_settings.h"
#include "window/desktop/portal_settings.h"
#include "window/look/follow_desktop_look.h"
#include "window/look/text_scale.h"
#include "window/platform/font_configuration_ahead.h"
#include "window/platform/gtk_accessible_twin.h"
#include "window/platform/on_wayland.h"
#include "window/platform/wayland_frame_in_size_hints.h"
#include "window/platform/wayland_fresh_buffer_repaint.h"
#include "window/platform/wayland_least_size_guard.h"
#include "window/platform/wayland_maximise_guard.h"
#include "window/platform/wayland_server_side_frame.h"
#include "window/program/display.h"
#include "window/program/program_identity.h"
#include "window/program/unusable_scale_settings.h"
#include "window/program/window_fits_screen.h"

#include <algorithm>
#include <vector>

namespace {

// Before the application, which reads Qt's scale as it starts; for the platform that will open,
// so that where X11 follows a Wayland that did not open, GNOME's factor is not added to the one
// the X server already gives. Whether Wayland opens is asked only where it matters.
double ScaleAsDesktopTextIs(const QByteArrayList& platforms) {
  // GNOME's counts only on Wayland; where none is tried, the portal is not waited for here.
  const double text_scale =
      std::any_of(platforms.cbegin(), platforms.cend(), IsWaylandPlatform) ? DesktopTextScale() : 1;
  const double on_wayland = TextScale(text_scale, true);
  const double elsewhere = TextScale(text_scale, false);
  return ScaleWindowsBy(on_wayland != elsewhere && OpensOnWayland(platforms) ? on_wayland
                                                                             : elsewhere);
}

}  // namespace

std::unique_ptr<QApplication> StartUp(int& argc, char** argv) {
  // Asked first, so that the portal's answer is on its way while the toolkit starts.
  StartReadingPortal();
  // As started: the application takes its own arguments out.
  std::vector<char*> arguments(argv, argv + argc + 1);
  // Before the application: GTK's theme starts with it.
  KeepGtkAccessibleTwinOffTheBus();
  const QByteArrayList platforms = ChoosePlatforms(argc, argv);
  QByteArrayList asked_by = UserScaleSettings();
  const double scale = ScaleAsDesktopTextIs(platforms);
  if (asked_by.isEmpty() && scale != 1) {
    // Only KDE's can ask for more than GNOME's schema allows.
    asked_by << "the desktop's text size " + QByteArray::number(scale) +
                    (OnDesktop("KDE") ? " (kdeglobals font, kcmfonts forceFontDPIWayland)"
                                      : " (text-scaling-factor)");
  }
  ReadFontConfigurationAhead();
  std::unique_ptr<QApplication> application = OpenDisplay(argc, argv, platforms);
  FitWindowToScreen(arguments.data(), asked_by);
  LeaveFrameToCompositorOnWayland();
  TakeBackMaximiseOnWayland();
  CountFrameInSizeHintsOnWayland(scale);
  RepaintFreshBuffersWholeOnWayland();
  KeepLeastSizeOnWayland();
  SetProgramIdentity();
  return application;
}

void FollowDesktop(QApplication* application) {
  if (SettingsSource* settings = DesktopSettings(application)) {
    FollowDesktopLook(settings);
  }
}
