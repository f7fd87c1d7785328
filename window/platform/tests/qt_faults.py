#!/usr/bin/python3
"""What Qt alone does where the program guards against a fault of Qt's, on each display server: a
bare Qt window (bare_window) shows each fault exactly where the build has the guard's real file.
A Qt that mends a fault fails here until its guard gives way to the no-op twin, and a no-op twin
built where Qt still has the fault fails too. What the guards make of the program's own windows
is tested end to end with the program.

Usage: tools/with-xvfb dbus-run-session -- qt_faults.py x11
       tools/with-wayland sway dbus-run-session -- qt_faults.py sway
       tools/with-xvfb tools/with-wayland weston dbus-run-session -- qt_faults.py weston
with COLOUR_MIXER_GUARDS naming the guards built from their real files and COLOUR_MIXER_PROGRAM
the bare window, as ctest sets them.
"""
import os
import re
import sys
import unittest

import pyatspi

# The harness starts the window CTest names in COLOUR_MIXER_PROGRAM: here the bare one.
import helpers
from accessible_program import PROGRAM as BARE_WINDOW, run, wait_for
from drivers import sway_window, weston_click, weston_title_bar_point, weston_view

GUARDS = os.environ["COLOUR_MIXER_GUARDS"].split(",")
# Qt's bare window, as bare_window.cpp makes it, and how many pixels its orange child has.
BARE_SIZE = (301, 208)
ORANGE_PIXELS = 233 * 65


def bare_window(test, **variables):
    """One run of the bare window, through the harness's launcher, stopped as the test ends."""
    env = dict(os.environ, **variables)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("NO_AT_BRIDGE", None)
    return helpers.start(test.addCleanup, "bare_window", [BARE_WINDOW], env=env)


def pointer_events(log):
    """The last pointer events a window logged with WAYLAND_DEBUG."""
    return re.findall(r"wl_pointer[@#]\d+\.\w+\([^)]*\)", log)[-8:] or "no pointer event"


def expect_fault(test, seen, guard, shown=""):
    """Qt shows the fault exactly where the build has the guard's real file; shown says what
    was seen instead."""
    shown = f" ({shown})" if shown else ""
    if seen and guard not in GUARDS:
        test.fail(f"Qt has the fault that {guard} guards against, but the build has its no-op "
                  f"twin: build the guard on this Qt{shown}")
    if not seen and guard in GUARDS:
        test.fail(f"Qt no longer has the fault that {guard} guards against: build its no-op twin "
                  f"from this Qt on{shown}")


class OnX11(unittest.TestCase):
    """Qt's GTK platform theme, as GNOME desktops load it."""

    def test_gtk_puts_an_application_of_its_own_on_the_bus(self):
        window = bare_window(self, QT_QPA_PLATFORMTHEME="gtk3", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        pid = window.pid
        applications = lambda: [app for app in pyatspi.Registry.getDesktop(0)
                                if app is not None and app.get_process_id() == pid]
        wait_for(lambda: any(app.get_toolkit_name() == "Qt" for app in applications()),
                 "Qt's application on the accessibility bus")
        others = [app.get_toolkit_name() for app in applications()
                  if app.get_toolkit_name() != "Qt"]
        expect_fault(self, others == ["gtk"], "gtk_accessible_twin")

    def test_an_insertion_takes_characters_it_never_carried(self):
        window = bare_window(self, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        pid = window.pid
        def box():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == pid:
                    return pyatspi.findDescendant(app, lambda n: n.getRole() == pyatspi.ROLE_TEXT)
            return None
        found = wait_for(box, "the bare window's line edit on the accessibility bus")
        # One character sent, and a length of 300 claimed for it.
        found.queryEditableText().insertText(0, "1", 300)
        expect_fault(self, found.queryText().characterCount > len("10"), "atspi_unchecked_calls")


def sway_screen():
    """sway's whole screen, as the pixels of a PPM picture."""
    return run("grim", "-t", "ppm", "-", text=False).split(b"\n", 3)[3]  # after the header


def orange_pixels(screen):
    """How many pixels of the screen are the bare window's orange."""
    pixels = zip(screen[0::3], screen[1::3], screen[2::3])
    return sum(pixel == (0xFF, 0x80, 0x00) for pixel in pixels)


class OnSway(unittest.TestCase):
    """sway draws the frames: Qt is asked for none of its own, unless sway asks for Qt's."""

    def test_qt_loads_the_graphics_driver_to_decide_about_its_title_bar(self):
        window = bare_window(self)
        pid = window.pid
        wait_for(lambda: sway_window(pid), "the window in sway's tree")
        # Mesa's EGL library, which EGL loads as it starts (libEGL itself comes with Qt's GUI).
        with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
            driver = "libEGL_mesa" in maps.read()
        expect_fault(self, driver, "wayland_server_side_frame")

    def test_a_fresh_buffer_leaves_holes_where_children_paint_all_their_pixels(self):
        window = bare_window(self, WAYLAND_DEBUG="client")
        pid = window.pid
        before = wait_for(lambda: sway_window(pid) and (screen := sway_screen()) and
                          orange_pixels(screen) == ORANGE_PIXELS and screen,
                          "the window drawn whole")
        # Qt's title bar comes, and with it a buffer of another size, drawn and committed.
        run("swaymsg", f"[pid={pid}] border csd")
        client_side = re.compile(r"zxdg_toplevel_decoration_v1[@#]\d+\.configure\(1\)")
        drawn = re.compile(r"wl_surface[@#]\d+\.attach\(wl_buffer.*wl_surface[@#]\d+\.commit",
                           re.DOTALL)
        wait_for(lambda: (match := client_side.search(window.output())) and
                 drawn.search(window.output(), match.end()), "the window drawn with Qt's title bar")
        # Shown once the screen has changed and two looks at it agree.
        looks = [before]
        def settled():
            looks.append(sway_screen())
            return looks[-1] != before and looks[-1] == looks[-2]
        wait_for(settled, "the window shown with Qt's title bar")
        expect_fault(self, orange_pixels(looks[-1]) < ORANGE_PIXELS,
                     "wayland_fresh_buffer_repaint")


    def test_a_window_configured_below_its_least_size_takes_that_size(self):
        """Qt's title bar asked for, the window tiled into less room than it needs: Qt takes the
        size configured, title bar and edges included, where it should keep its least size."""
        window = bare_window(self, WAYLAND_DEBUG="client")
        pid = window.pid
        wait_for(lambda: sway_window(pid), "the window in sway's tree")
        geometry = re.compile(
            r"xdg_surface[@#]\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)")
        run("swaymsg", f"[pid={pid}] border csd")
        framed = wait_for(lambda: next((found for found in geometry.finditer(window.output())
                                        if int(found.group(2)) > BARE_SIZE[1]), None),
                          "the window drawn with Qt's title bar")
        whole = tuple(int(n) for n in framed.groups())
        # Gaps leave a tile of 424x168 on the 1024x768 screen.
        self.addCleanup(run, "swaymsg", "gaps outer all set 0")
        run("swaymsg", "gaps outer all set 300")
        run("swaymsg", f"[pid={pid}] floating disable")
        smaller = re.compile(r"xdg_toplevel[@#]\d+\.configure\((\d+), (\d+),")

        def taken():
            """The window's geometry in answer to the tile's configure, lower than the window
            even without its title bar."""
            log = window.output()
            configure = next((found for found in smaller.finditer(log, framed.end())
                              if 0 < int(found.group(2)) < BARE_SIZE[1]), None)
            answer = configure and geometry.search(log, configure.end())
            return answer and (configure.group(0), tuple(int(n) for n in answer.groups()))
        configure, size = wait_for(taken, "the window's answer to a size below its least")
        expect_fault(self, size[0] < whole[0] or size[1] < whole[1], "wayland_least_size_guard",
                     f"the window of {whole} with its title bar answered {configure} with {size}")

    def test_two_threads_read_the_display_connection(self):
        """Qt's Wayland plugin reads the display connection in two threads of its own, the race
        between which, as the connection is torn down, hangs the program at its end. The race
        itself shows only now and then; its cause shows in every run."""
        window = bare_window(self)
        wait_for(lambda: sway_window(window.pid), "the window in sway's tree")
        names = []
        for task in os.listdir(f"/proc/{window.pid}/task"):
            with open(f"/proc/{window.pid}/task/{task}/comm", encoding="utf-8") as comm:
                names.append(comm.read().strip())
        readers = [name for name in names if name.startswith("WaylandEventThr")]
        self.assertIn(len(readers), (0, 2), names)
        expect_fault(self, len(readers) == 2, "wayland_teardown_hang")


class OnWeston(unittest.TestCase):
    """weston draws no frames: Qt draws its title bar and edges about the window."""

    def test_qt_s_title_bar_maximises_a_window_of_a_fixed_size(self):
        window = bare_window(self, WAYLAND_DEBUG="client")
        view = wait_for(lambda: weston_view(window.pid), "the window in weston")
        weston_click(view, weston_title_bar_point(view, "maximise"))
        # The click delivered whole, its release too, before anything else is looked at.
        release = re.compile(r"wl_pointer[@#]\d+\.button\(\d+, \d+, 272, 0\)")
        released = wait_for(lambda: release.search(window.output()), "the click on the maximise "
                            "button delivered to the window",
                            what_was=lambda: pointer_events(window.output()))
        # A key after it: once the window has the key, it has handled the click before it. A key,
        # not a second click, since a window that was maximised is no longer where it was.
        run("xdotool", "key", "shift")
        key = re.compile(r"wl_keyboard[@#]\d+\.key\(")
        log = wait_for(lambda: key.search(window.output(), released.end()) and window.output(),
                       "a key after the click delivered to the window")
        maximise = re.compile(r"xdg_toplevel[@#]\d+\.set_maximized\(\)")
        asked = maximise.search(log, released.end(), key.search(log, released.end()).start())
        expect_fault(self, asked is not None, "wayland_maximise_guard")

    def test_qt_leaves_its_frame_out_of_the_window_s_sizes(self):
        window = bare_window(self, WAYLAND_DEBUG="client")
        geometry = re.compile(
            r"xdg_surface[@#]\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)")
        log = wait_for(lambda: geometry.search(window.output()) and window.output(),
                       "the window's first geometry")
        before = log[:geometry.search(log).start()]
        whole = tuple(int(n) for n in geometry.search(log).groups())
        self.assertGreater(whole[1], BARE_SIZE[1], "no title bar of Qt's about the window")
        sizes = {kind: [tuple(int(n) for n in found) for found in re.findall(
                     rf"xdg_toplevel[@#]\d+\.set_{kind}_size\((\d+), (\d+)\)", before)]
                 for kind in ("min", "max")}
        # The sizes in force as the window first shows: the last sent before its geometry.
        expect_fault(self, (sizes["min"][-1], sizes["max"][-1]) != (whole, whole),
                     "wayland_frame_in_size_hints")


if __name__ == "__main__":
    suites = {"x11": OnX11, "sway": OnSway, "weston": OnWeston}
    chosen = suites[sys.argv.pop(1)]
    if chosen is OnX11:
        pyatspi.Registry.getDesktop(0)  # start the accessibility bus before the window needs it
    unittest.main(verbosity=2, defaultTest=chosen.__name__)
