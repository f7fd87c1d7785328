#include "window/program/start_up.h"

#include "window/desktop/desktop_settings.h"
#include "window/look/follow_desktop_look.h"
#include "window/look/text_scale.h"
#include "window/platform/gtk_accessible_twin.h"
#include "window/platform/wayland_frame_in_size_hints.h"
#include "window/platform/wayland_fresh_buffer_repaint.h"
#include "window/platform/wayland_least_size_guard.h"
#include "window/platform/wayland_maximise_guard.h"
#include "window/platform/wayland_server_side_frame.h"
#include "window/program/display.h"
#include "window/program/program_identity.h"

std::unique_ptr<QApplication> StartUp(int& argc, char** argv) {
  // Before the application: GTK's theme starts with it.
  KeepGtkAccessibleTwinOffTheBus();
  std::unique_ptr<QApplication> application = OpenDisplay(argc, argv);
  LeaveFrameToCompositorOnWayland();
  TakeBackMaximiseOnWayland();
  CountFrameInSizeHintsOnWayland();
  RepaintFreshBuffersWholeOnWayland();
  KeepLeastSizeOnWayland();
  SetProgramIdentity();
  // Before the window is made, so that it is shown at the size and in the look the desktop asks
  // for.
  SettingsSource* settings = DesktopSettings(application.get());
  ScaleAsDesktopTextIs(settings);
  if (settings != nullptr) {
    FollowDesktopLook(settings);
  }
  return application;
}
