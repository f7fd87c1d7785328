#pragma once

class QString;
class QWidget;

// Qt before 6.8 has no way to hand a screen reader a text to speak: QAccessibleAnnouncementEvent,
// which the AT-SPI bridge sends as an announcement, came with Qt 6.8.0. On Qt 6.4 to 6.7 the text
// goes to a notice that is never shown, a widget with the accessible role of a notification,
// which is said to appear each time: Orca 43 and 48 alike speak a notification as it appears,
// wherever the focus is ("notification" and its text), and their review of the window reads only
// what shows, so it never meets the notice nor the colour it told last. From Qt 6.8 the twin is
// built, which sends Qt's own event. This file and the notice can go once the oldest Qt the
// program is built against is 6.8 (Debian 12 and Ubuntu 24.04 have 6.4).

// Speaks the text now, wherever the focus is, on behalf of the control the user acted on, which
// has the focus: Orca 48 ignores an announcement from an object without it that comes within a
// tenth of a second of the one before. The same text again is spoken again.
void Announce(QWidget* control, const QString& text);
