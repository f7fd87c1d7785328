#pragma once

// The accessible interfaces of the window's own widgets, for every one created from now on: the
// swatch tells what it is and its colour as text, which a screen reader's review of the window
// reads.
void InstallAccessibleWidgets();
