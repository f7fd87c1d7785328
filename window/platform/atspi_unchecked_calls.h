#pragma once

// Guards the window against what Qt's accessibility bridge (AT-SPI) passes on from any client
// unchecked. A call with fewer arguments than its method takes crashes the program, the bridge
// reading past them. InsertText resizes the text it carries to the length it gives, so a length
// beyond the text inserts characters never written, and 2^31-1 allocates 4 GiB; an offset past
// the end pads the box's text to it with spaces. GetRangeExtents measures its range a character
// at a time, for 2^31 of them where asked. A bar's new value goes through a conversion to int that
// wraps outside its range (2^31 gives 0, -2^31-1 gives 255). And a client can still change a
// window that a modal window blocks, where the keyboard cannot.
// Qt 6.4.2 and 6.8.2 have these (atspiadaptor.cpp, and QAccessibleAbstractSlider's
// setCurrentValue), and so has Qt's development branch, so the guard is built on every Qt; it can
// go once the bridge checks a call's arguments against its method, the object's text and range,
// and refuses changes to blocked windows.

// From now on checks every call on the accessibility bus before Qt's bridge takes it: arguments
// of the types its method takes, an edit only as far as the text sent and within the text, a
// bar's value clamped to its range, and nothing but reading in a window behind a modal one.
void GuardAtSpiCalls();
