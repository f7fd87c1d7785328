#pragma once

// The accessible interfaces of the window's own widgets, for every one created from now on: the
// swatch tells its colour as text, which a screen reader's review of the window reads; an
// announcement is a notification, which a screen reader speaks as it appears.
void InstallAccessibleWidgets();
