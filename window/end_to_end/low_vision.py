#!/usr/bin/python3
"""The built program as low-vision users set their desktops, read from the screen's pixels: GNOME's
text scaling, High Contrast and dark style in settings of the session's own (dconf), read through
GSettings or through the settings portal; KDE's dark colour scheme and font size in a kdeglobals of
the test's own. In every setting the focus stands out, the swatch shows the mixed colour, and the
bars, boxes and Command1 work.

Usage:
  tools/with-wayland gnome dbus-run-session -- low_vision.py gnome
  tools/with-wayland gnome dbus-run-session -- low_vision.py gnome-portal
  tools/with-xvfb --window-manager dbus-run-session -- low_vision.py gnome-x11
  tools/with-xvfb dbus-run-session -- low_vision.py kwin
  tools/with-xvfb dbus-run-session -- low_vision.py kwin-portal
"""
import os
import re
import shutil
import sys
import tempfile
import unittest

import pyatspi
from gi.repository import Gio, GLib

import helpers
from accessible_program import DEADLINE, launch, run, wait_for
from drivers import GnomeProgram, X11Program
from layout import BACKGROUND_POINT, LAYOUT, WINDOW_SIZE, centre, right_arrow
from pictures import check_scaled_window, swatch_origin
from session_portal import end_session_portal

DESKTOP = SESSION = None
DARK = "dark"
HIGH_CONTRAST = "high contrast"
# The controls whose focus is looked at, and one far from each of them that holds it meanwhile.
FOCUSED = {"Text1": "Text4", "HScroll1": "Text4", "Command1": "Text1"}


def luminance(rgb):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def most_contrast(image, rect, against, scale=1):
    left, top, width, height = (round(value * scale) for value in rect)
    return max(contrast(image.pixel(x, y), against)
               for y in range(top, top + height) for x in range(left, left + width))


class Session:
    """The settings of this run's own: a configuration folder that dconf, the services the bus
    starts and the program all use."""

    def __init__(self, desktop):
        self.folder = tempfile.mkdtemp()
        os.chmod(self.folder, 0o755)
        self.env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                        GSETTINGS_BACKEND="dconf", XDG_CURRENT_DESKTOP=desktop)
        if desktop == "KDE":
            # As a Plasma session of KWin's release sets it: 5 on Debian 12, 6 on Debian 13.
            # Off the session bus: Qt 6.8 would have it start the desktop portal, which would
            # then choose its backends before the session names KDE as its desktop.
            version = re.search(r"(\d+)\.\d+", run("kwin_x11", "--version", env=dict(
                os.environ, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")))
            self.env["KDE_SESSION_VERSION"] = version.group(1)
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        # Before any service starts: dconf's writer keeps the settings where the program reads.
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "UpdateActivationEnvironment",
                      GLib.Variant("(a{ss})", ({key: self.env[key] for key in (
                          "XDG_CONFIG_HOME", "GSETTINGS_BACKEND", "XDG_CURRENT_DESKTOP",
                          "KDE_SESSION_VERSION") if key in self.env},)),
                      None, Gio.DBusCallFlags.NONE, int(DEADLINE * 1000), None)

    def close(self):
        shutil.rmtree(self.folder)

    def gsettings(self, schema, key, value):
        run("gsettings", "set", schema, key, value, env=self.env)
        wait_for(lambda: run("gsettings", "get", schema, key, env=self.env).strip().strip("'")
                 == value, f"{schema} {key} {value}")

    def write(self, name, text):
        os.makedirs(self.env["XDG_CONFIG_HOME"], exist_ok=True)
        with open(os.path.join(self.env["XDG_CONFIG_HOME"], name), "w") as file:
            file.write(text)

    def remove(self, name):
        os.remove(os.path.join(self.env["XDG_CONFIG_HOME"], name))

    def portal_answer(self, schema):
        """All the portal sends of the schema."""
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        return bus.call_sync("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                             "org.freedesktop.portal.Settings", "ReadAll",
                             GLib.Variant("(as)", ([schema],)), None, Gio.DBusCallFlags.NONE,
                             int(DEADLINE * 1000), None).unpack()

    def start_portal(self, schema="org.gnome.desktop.interface"):
        """The settings portal, running before the program starts, as on the session's desktop;
        its value of the schema's color-scheme."""
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        return bus.call_sync("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                             "org.freedesktop.portal.Settings", "Read",
                             GLib.Variant("(ss)", (schema, "color-scheme")), None,
                             Gio.DBusCallFlags.NONE, int(DEADLINE * 1000), None).unpack()[0]


class LowVision(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = SESSION
        cls.wayland = DESKTOP in ("gnome", "gnome-portal")
        if DESKTOP in ("kwin", "kwin-portal"):
            # KWin without compositing, as on a plain X server; it reads the test's kdeglobals too.
            kwin = helpers.start(cls.addClassCleanup, "kwin_x11", ["kwin_x11"],
                                 env=dict(SESSION.env, KWIN_COMPOSE="N"))
            wait_for(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                     "KWin managing the screen", what_was=kwin.last_lines)

    def start(self, scale=1, variables=None):
        """The program, once its window is shown, painted and settled."""
        # The platform Qt chooses: on X11 too, Wayland is tried where WAYLAND_DISPLAY is set.
        self.program = self.enterContext(launch(GnomeProgram if self.wayland else X11Program,
                                                platform=None, variables=variables))
        if self.wayland:
            self.program.find_client_area(scale)
        self.scale = scale
        wait_for(lambda: self.picture().width == round(WINDOW_SIZE[0] * scale),
                 f"the window at {scale} times its size",
                 what_was=lambda: f"a window {self.picture().width} pixels wide")
        # Mapped is not yet painted: a window manager may show it black for a moment.
        wait_for(lambda: swatch_origin(self.picture(), scale), "the window painted")

    def picture(self):
        return self.program.picture()

    def click(self, point):
        self.program.click(point)

    def point(self, point):
        return tuple(round(value * self.scale) for value in point)

    def background(self, image):
        return image.pixel(*self.point(BACKGROUND_POINT))

    def check_look(self, dark, text, edges):
        """The window dark or light, its boxes likewise, its text and the edges of its controls
        standing out from it at least as far as asked, from the screen's pixels."""
        image = self.picture()
        window = self.background(image)
        box = image.pixel(*self.point(centre("Text4")))
        self.assertEqual(luminance(window) < 0.2, dark, f"the window is {window}")
        self.assertEqual(luminance(box) < 0.2, dark, f"the code box is {box}")
        for row in "123":
            left, top, _, height = LAYOUT["Label" + row]
            caption = (left, top, LAYOUT["HScroll" + row][0] - left, height)
            self.assertGreaterEqual(most_contrast(image, caption, window, self.scale), text,
                                    f"caption {row}")
        left, top, width, height = LAYOUT["Text1"]
        self.assertGreaterEqual(
            most_contrast(image, (left + 3, top + 3, width - 6, height - 6), box, self.scale),
            text, "the value in Text1")
        for name in ("Text1", "Command1", "HScroll1"):
            left, top, width, height = LAYOUT[name]
            middle_x, middle_y = left + width // 2, top + height // 2
            for side in ((middle_x, top, 1, 2), (middle_x, top + height - 2, 1, 2),
                         (left, middle_y, 2, 1), (left + width - 2, middle_y, 2, 1)):
                self.assertGreaterEqual(most_contrast(image, side, window, self.scale), edges,
                                        f"the edge of {name} at {side}")

    def ring_points(self, name):
        """Where the focus ring of a control is looked for: from points along each of its sides,
        each of the 4 pixels just outside, in the picture's pixels."""
        left, top, width, height = LAYOUT[name]
        for along in (0.1, 0.5, 0.9):
            x, y = left + int(along * width), top + int(along * height)
            for start, out in (((x, top), (0, -1)), ((x, top + height - 1), (0, 1)),
                               ((left, y), (-1, 0)), ((left + width - 1, y), (1, 0))):
                yield start, [self.point((start[0] + distance * out[0],
                                          start[1] + distance * out[1]))
                              for distance in range(1, 5)]

    def ring_missing(self, image, name):
        """The points of a control's sides where no pixel just outside stands out 3:1 from the
        window."""
        window = self.background(image)
        return [start for start, points in self.ring_points(name)
                if max(contrast(image.pixel(*point), window) for point in points) < 3]

    def focus_shown(self, name):
        """A picture of the window once it is active and a control given the focus has its focus
        ring drawn all round: an inactive window draws none, and the picture may come before the
        paint."""
        p = self.program
        p.focus(name)
        seen = {}

        def shown():
            seen["active"] = p.active()
            seen["image"] = self.picture()
            return seen["active"] and not self.ring_missing(seen["image"], name) and seen["image"]
        return wait_for(shown, f"the window active and {name}'s focus ring drawn", what_was=lambda:
                        f"the window {'active' if seen['active'] else 'inactive'}, no ring at "
                        f"{self.ring_missing(seen['image'], name)}")

    def check_focus(self):
        """All round a focused box, bar and Command1, just outside it, the focus stands out at
        least 3:1 from the window and from the same pixels while another control has it."""
        for name, elsewhere in FOCUSED.items():
            with self.subTest(focused=name):
                unfocused = self.focus_shown(elsewhere)
                focused = self.focus_shown(name)
                window = self.background(focused)
                for start, points in self.ring_points(name):
                    best = max(min(contrast(focused.pixel(*point), unfocused.pixel(*point)),
                                   contrast(focused.pixel(*point), window)) for point in points)
                    self.assertGreaterEqual(best, 3, f"{name}'s focus outside {start}")

    def check_working(self):
        """A bar's arrow, typed values and Command1 work, and the swatch shows the mixed colour."""
        p = self.program
        # The shell's pointer may hold the arrow long enough for it to repeat.
        self.click(self.point(right_arrow("HScroll1")))
        wait_for(lambda: p.value("HScroll1") > 0 and
                 p.text("Text1") == str(int(p.value("HScroll1"))), "the bar's step in Text1",
                 what_was=lambda: f"the bar at {p.value('HScroll1')}, {p.text('Text1')!r} in Text1")
        for box, value in (("Text1", "255"), ("Text2", "128"), ("Text3", "0")):
            p.control(box).queryEditableText().setTextContents(value)
            p.wait_text(box, value)
        self.click(self.point(centre("Command1")))
        p.wait_text("Text4", "FF8000")
        wait_for(lambda: self.picture().pixel(*self.point(centre("Picture1"))) == (255, 128, 0),
                 "the swatch orange")

    def set_look(self, look):
        if DESKTOP == "kwin":
            return
        self.session.gsettings("org.gnome.desktop.interface", "color-scheme",
                               "prefer-dark" if look == DARK else "default")
        self.session.gsettings("org.gnome.desktop.a11y.interface", "high-contrast",
                               "true" if look == HIGH_CONTRAST else "false")

    def test_each_look(self):
        """As usual, in High Contrast (text 7:1, edges 3:1) and in the dark style (text 4.5:1);
        KDE has colour schemes of high contrast, not a setting of its own, and its dark scheme is
        tested with its font size."""
        looks = ((None, False, 4.5, 1), (HIGH_CONTRAST, False, 7, 3), (DARK, True, 4.5, 1))
        for look, dark, text, edges in looks[:1] if DESKTOP == "kwin" else looks:
            with self.subTest(look=look or "usual"):
                self.set_look(look)
                self.start()
                # Where the portal answers after the first frame, the look follows it.
                self.wait_look(look, dark)
                self.check_look(dark, text, edges)
                self.check_focus()
                self.check_working()
                self.program.stop()

    def test_a_change_of_the_dark_style_is_followed_at_once(self):
        if DESKTOP == "kwin":
            self.skipTest("KDE's scheme is Qt's own to follow")
        self.set_look(None)
        self.start()
        for look, dark in ((DARK, True), (HIGH_CONTRAST, False), (None, False)):
            self.set_look(look)
            self.wait_look(look, dark)
        self.check_look(dark=False, text=4.5, edges=1)

    def wait_look(self, look, dark):
        """Waits until the window's background is that of the look: dark, or High Contrast's
        white."""
        def shown():
            window = self.background(self.picture())
            return (luminance(window) < 0.2) == dark and (
                look != HIGH_CONTRAST or window == (255, 255, 255))
        wait_for(shown, f"the window {look or 'as usual'}",
                 what_was=lambda: f"its background {self.background(self.picture())}")

    def test_larger_text(self):
        """GNOME's Large Text at 1.5, or a 14-point font and a dark scheme on KDE: the whole window
        grows by that, nothing cut off, and once only where X11 already scales."""
        if DESKTOP == "kwin":
            self.session.write("kdeglobals", KDE_DARK_AT_14_POINTS)
            self.addCleanup(self.session.remove, "kdeglobals")
            scale = 1.4
        else:
            self.set_look(None)
            self.session.gsettings("org.gnome.desktop.interface", "text-scaling-factor", "1.5")
            if DESKTOP == "gnome-x11":
                self.start_xsettings()
            # Before XSETTINGS stops, which waits for the usual size.
            self.addCleanup(self.session.gsettings, "org.gnome.desktop.interface",
                            "text-scaling-factor", "1.0")
            scale = 1.5
        self.start(scale)
        if DESKTOP == "kwin":
            self.check_look(dark=True, text=4.5, edges=1)
            self.check_focus()
            self.check_working()
        else:
            self.check_working()
            check_scaled_window(self, self.picture(), scale, (255, 128, 0))
        if DESKTOP == "gnome-x11":
            # Wayland tried first, as where a Wayland session has gone, then X11: scaled once.
            self.program.stop()
            os.environ["WAYLAND_DISPLAY"] = os.path.join(self.session.folder, "gone")
            self.addCleanup(os.environ.pop, "WAYLAND_DISPLAY")
            self.start(scale)
            self.check_working()

    def start_xsettings(self):
        """gnome-settings-daemon's XSETTINGS, which hands GNOME's text scaling to X11 programs
        as Xft.dpi; stopped once it has handed back the usual 96."""
        helpers.start(self.addCleanup, "gsd-xsettings", ["/usr/libexec/gsd-xsettings"],
                      env=self.session.env)
        # Before it stops, which the cleanup above does after this one.
        self.addCleanup(wait_for, lambda: "Xft.dpi:\t96" in run("xrdb", "-query"),
                        "Xft.dpi back at 96", what_was=lambda: run("xrdb", "-query"))
        wait_for(lambda: "Xft.dpi:\t144" in run("xrdb", "-query"), "Xft.dpi at 144",
                 what_was=lambda: run("xrdb", "-query"))


class KdePortal(unittest.TestCase):
    """KDE's dark scheme through the cross-desktop appearance keys of KDE's settings portal, on
    KWin. The program's Qt is not told it runs on KDE, so that it does not read the scheme itself:
    only the portal can make the window dark."""

    def test_kde_s_dark_scheme_from_its_portal(self):
        # Before anything starts the portal: KDE's backend reads the scheme as it starts.
        SESSION.write("kdeglobals", KDE_DARK_AT_14_POINTS)
        self.addCleanup(SESSION.remove, "kdeglobals")
        # One started before the session named its desktop would have chosen another backend.
        end_session_portal()
        scheme = SESSION.start_portal("org.freedesktop.appearance")
        self.assertEqual(scheme, 1, "KDE's portal asks for no dark style: "
                         f"{SESSION.portal_answer('org.freedesktop.appearance')}")
        tests = LowVision("test_larger_text")
        LowVision.setUpClass()
        self.addCleanup(LowVision.doClassCleanups)
        self.addCleanup(tests.doCleanups)
        tests.start(1.4, variables={"KDE_SESSION_VERSION": ""})
        tests.check_look(dark=True, text=4.5, edges=1)
        tests.check_working()


# Breeze Dark's window, view, button and selection colours, and a general font of 14 points.
KDE_DARK_AT_14_POINTS = \
    "[General]\nColorScheme=BreezeDark\nfont=Noto Sans,14,-1,5,50,0,0,0,0,0\n" + \
    "".join(f"\n[Colors:{group}]\nBackgroundNormal={background}\nForegroundNormal=252,252,252\n"
            for group, background in (("Window", "49,54,59"), ("View", "35,38,41"),
                                      ("Button", "49,54,59"), ("Selection", "61,174,233")))


if __name__ == "__main__":
    DESKTOP = sys.argv.pop(1)
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    SESSION = Session("KDE" if DESKTOP.startswith("kwin") else "GNOME")
    os.environ.update(SESSION.env)  # for every program started, the first one included
    try:
        if DESKTOP == "gnome-portal":
            SESSION.start_portal()
        passed = unittest.main(verbosity=2, exit=False, defaultTest=(
            "KdePortal" if DESKTOP == "kwin-portal" else "LowVision")).result.wasSuccessful()
    finally:
        SESSION.close()
    sys.exit(0 if passed else 1)
