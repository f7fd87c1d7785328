#!/usr/bin/python3
"""The program beside a desktop that sends what it should not: a settings portal of the test's own
(own_portal.py) answering in other types, with values of the wrong type, late, never, and flooding
changes; and text sizes no screen holds, from the portal, KDE's kdeglobals and kcmfonts, X11's
Xft.dpi and Qt's own scale variables. Each checks what a user sees: the program alive, its window
whole on the screen at the size it should have, answering the keyboard or the pointer, and its
memory back where it was after a flood.

Usage:
  tools/with-xvfb --window-manager dbus-run-session -- misbehaving_desktop.py x11
  tools/with-wayland sway dbus-run-session -- misbehaving_desktop.py sway
"""
import contextlib
import json
import os
import shutil
import sys
import tempfile
import unittest

import pyatspi
from gi.repository import Gio, GLib

from accessible_program import DEADLINE, launch, run, wait_for
from drivers import SwayProgram, X11Program
from helpers import Helper
from layout import BACKGROUND_POINT, WINDOW_SIZE, right_arrow
from session_portal import end_session_portal, owner_pid

ON = None  # "x11" or "sway", from the command line
OWN_PORTAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "own_portal.py")
PORTAL = ("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop")
A11Y, INTERFACE, APPEARANCE = ("org.gnome.desktop.a11y.interface", "org.gnome.desktop.interface",
                               "org.freedesktop.appearance")
WHITE = (255, 255, 255)


def answer(values):
    """A ReadAll answer of the right type, a{sa{sv}}, from {schema: {key: GVariant text}}."""
    schemas = ", ".join(f"'{schema}': {{" + ", ".join(f"'{key}': <{value}>"
                                                    for key, value in keys.items()) + "}"
                        for schema, keys in values.items())
    return "(@a{sa{sv}} {" + schemas + "},)"


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION)


class OwnPortal:
    """own_portal.py on the session bus, ready once it owns the portal's name; started through
    the harness's launcher and stopped as the program is, through launch()."""

    def __init__(self, body, delay=0):
        end_session_portal()
        self.helper = Helper("own_portal", ["/usr/bin/python3", OWN_PORTAL, body, str(delay)])
        self.pid = self.helper.pid

    def wait_ready(self):
        wait_for(self._owns_the_name, "the test's own portal on the bus")

    def _owns_the_name(self):
        return owner_pid() == self.pid

    def call(self, method, arguments, signature, timeout=DEADLINE):
        return bus().call_sync(PORTAL[0], PORTAL[1], "org.colourmixer.OwnPortal", method,
                               GLib.Variant(signature, arguments) if signature else None, None,
                               Gio.DBusCallFlags.NONE, int(timeout * 1000), None).unpack()

    def flood(self, schema, key, values, count):
        """Sends the changes and returns once the last has gone to the bus."""
        self.call("Flood", (schema, key, [GLib.Variant.parse(None, v, None, None) for v in values],
                            count), "(ssavu)", timeout=120)

    def answered(self):
        return self.call("Answered", None, None)[0]

    def stop(self):
        self.helper.stop()


@contextlib.contextmanager
def launch_all(*kinds):
    """Each (kind, args, options) started and made ready in turn, all stopped however the block
    ends."""
    with contextlib.ExitStack() as stack:
        yield [stack.enter_context(launch(kind, *args, **options))
               for kind, args, options in kinds]


def program(variables=None, **options):
    driver = X11Program if ON == "x11" else SwayProgram
    return (driver, (), dict(variables=variables or {}, **options))


def screen_size():
    if ON == "x11":
        line = next(line for line in run("xwininfo", "-root").splitlines() if "geometry" in line)
        width, height = line.split()[-1].split("+")[0].split("x")
        return (int(width), int(height))
    output = json.loads(run("swaymsg", "-t", "get_outputs"))[0]["rect"]
    return (output["width"], output["height"])


class Checks:
    def size(self, p):
        if ON == "x11":
            return p.geometry()[2:]
        return p.window_size()

    def check_answers(self, p):
        """A step of HScroll1 from the keyboard or the pointer reaches Text1."""
        before = int(p.text("Text1"))
        if ON == "x11":
            scale = self.size(p)[0] / WINDOW_SIZE[0]
            p.click(tuple(round(value * scale) for value in right_arrow("HScroll1")))
        else:
            p.step_right("HScroll1")
        p.wait_text("Text1", str(before + 1))
        self.assertIsNone(p.process.poll(), "the program ended")

    def check_size(self, p, scale):
        """The window at the scale, or, where scale is None, larger than usual and whole on the
        screen."""
        width, height = self.size(p)
        if scale is not None:
            self.assertEqual((width, height), tuple(round(side * scale) for side in WINDOW_SIZE))
            return
        screen = screen_size()
        self.assertGreater(width, WINDOW_SIZE[0])
        self.assertLessEqual((width, height), screen)
        self.assertLessEqual(height, screen[1])

    def background(self, p):
        scale = self.size(p)[0] / WINDOW_SIZE[0]
        return p.pixel(tuple(round(value * scale) for value in BACKGROUND_POINT))


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))


class PortalAnswers(Checks, unittest.TestCase):
    """Answers of the wrong type, values of the wrong type, late answers and none at all."""

    def test_answers_of_another_type_and_values_not_taken(self):
        """An answer of another type than a{sa{sv}} is no portal's; a value of another type than
        its key's is the key's default; the portal's text scale is not taken, as GNOME's is read
        from GSettings on GNOME before the application, where GNOME's portal takes it from too,
        so that the portal's answer need not be waited for. The window as usual each time."""
        bodies = ["({'text-scaling-factor': <2.0>},)",
                  "({'org.gnome.desktop.interface': {'text-scaling-factor': 2.0}},)",
                  "({'org.gnome.desktop.a11y.interface': {'high-contrast': 'true'}},)",
                  "({'org.gnome.desktop.interface': 'x'},)",
                  "(({'org.gnome.desktop.a11y.interface': {'high-contrast': <true>}},),)",
                  "('a{sa{sv}}',)", "(['org.gnome.desktop.interface'],)",
                  "(<{'org.gnome.desktop.a11y.interface': {'high-contrast': <true>}}>,)"]
        bodies += [answer(keys) for keys in (
            {A11Y: {"high-contrast": "'no'"}}, {A11Y: {"high-contrast": "99"}},
            {A11Y: {"high-contrast": "<true>"}}, {APPEARANCE: {"contrast": "true"}},
            {APPEARANCE: {"contrast": "int32 1"}})]
        bodies += [answer({INTERFACE: {"text-scaling-factor": factor}})
                   for factor in ("1.5", "'2.5'", "10.0", "95.0", "inf", "nan", "-1.0")]
        for body in bodies:
            with self.subTest(answer=body), launch_all((OwnPortal, (body,), {}),
                                                       program()) as (portal, p):
                wait_for(portal.answered, "the answer sent")
                self.check_size(p, 1)
                self.assertNotEqual(self.background(p), WHITE, "High Contrast taken")
                self.check_answers(p)

    def test_a_late_answer_is_followed_and_one_never_sent_is_not_waited_for(self):
        high_contrast = answer({A11Y: {"high-contrast": "true"}})
        with self.subTest(answer="after 0.3 s"), launch_all(
                (OwnPortal, (high_contrast, 0.3), {}), program()) as (portal, p):
            wait_for(lambda: self.background(p) == WHITE, "High Contrast once the answer came")
            self.check_answers(p)
        with self.subTest(answer="after 5 s"), launch_all(
                (OwnPortal, (high_contrast, 5), {}), program()) as (portal, p):
            wait_for(portal.answered, "the answer sent")
            self.check_answers(p)  # the answer is read, if at all, by then
            self.assertNotEqual(self.background(p), WHITE, "an answer after 5 s taken")
        with self.subTest(answer="never"), launch_all((OwnPortal, ("never",), {}),
                                                      program()) as (portal, p):
            self.check_size(p, 1)
            self.check_answers(p)


class Floods(Checks, unittest.TestCase):
    """100,000 changes at once: the window answers as soon as they have come, and the memory they
    took is given back."""

    def flood(self, schema, key, values, high_contrast=False):
        """The changes, the key taking the values in turn (a new key each where key is empty);
        then the window in the look of the last one."""
        usual = answer({A11Y: {"high-contrast": "false"}})
        with launch_all((OwnPortal, (usual,), {}), program()) as (portal, p):
            wait_for(portal.answered, "the answer sent")
            self.check_answers(p)
            before = resident_kib(p.pid)
            portal.flood(schema, key, values, 100_000)
            self.check_answers(p)
            wait_for(lambda: (self.background(p) == WHITE) == high_contrast, "the last look")
            # Nothing of the flood is kept: the memory back within 10 MiB, where keeping the
            # changes took hundreds; on a busy machine more of the flood is read before it is
            # taken, and the allocator keeps some 7 MiB of that.
            wait_for(lambda: resident_kib(p.pid) < before + 10 * 1024, "the memory given back",
                     what_was=lambda: f"{resident_kib(p.pid)} KiB resident against {before} KiB "
                     "before")

    def test_high_contrast_off_and_on(self):
        self.flood(A11Y, "high-contrast", ["false", "true"], high_contrast=True)

    def test_colour_schemes(self):
        self.flood(INTERFACE, "color-scheme", ["'prefer-dark'", "'default'"])

    def test_new_keys(self):
        self.flood(INTERFACE, "", ["'x'"])


class GSettingsValues(Checks, unittest.TestCase):
    """GNOME's settings through GSettings where no portal runs, written straight into dconf as
    GSettings's own tool would refuse them: GSettings takes each as its key's default, as the
    program takes the same values from a portal."""

    @classmethod
    def setUpClass(cls):
        folder = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, folder)
        cls.env = {"XDG_CONFIG_HOME": folder, "GSETTINGS_BACKEND": "dconf",
                   "XDG_CURRENT_DESKTOP": "GNOME"}
        # dconf's writer, started by the bus, keeps the settings where the program reads them.
        bus().call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                        "UpdateActivationEnvironment", GLib.Variant("(a{ss})", (cls.env,)), None,
                        Gio.DBusCallFlags.NONE, int(DEADLINE * 1000), None)

    def test_values_out_of_range_or_type(self):
        for key, value, scale in (
                ("/org/gnome/desktop/interface/text-scaling-factor", "1.5", 1.5),
                ("/org/gnome/desktop/interface/text-scaling-factor", "10.0", 1),
                ("/org/gnome/desktop/interface/text-scaling-factor", "95.0", 1),
                ("/org/gnome/desktop/interface/text-scaling-factor", "'2.5'", 1),
                ("/org/gnome/desktop/a11y/interface/high-contrast", "'no'", 1),
                ("/org/gnome/desktop/a11y/interface/high-contrast", "99", 1)):
            with self.subTest(key=key, value=value):
                env = dict(os.environ, **self.env)
                run("dconf", "write", key, value, env=env)
                self.addCleanup(run, "dconf", "reset", key, env=env)
                with launch_all(program(self.env)) as (p,):
                    self.check_size(p, scale if ON == "sway" else 1)
                    self.assertNotEqual(self.background(p), WHITE, "High Contrast taken")
                    self.check_answers(p)
                run("dconf", "reset", key, env=env)


class TextSizes(Checks, unittest.TestCase):
    """Text sizes from every source at sizes no screen holds: the window at the largest size that
    fits the screen whole, with one line naming the setting, or at its usual size where even that
    cannot be told; sizes that fit as asked."""

    def check(self, variables, scale, named=None, files=None):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        for name, text in (files or {}).items():
            with open(os.path.join(folder, name), "w") as file:
                file.write(text)
        if files:
            variables = dict(variables, XDG_CONFIG_HOME=folder, XDG_CURRENT_DESKTOP="KDE")
        with launch_all(program(variables)) as (p,):
            self.check_size(p, scale)
            self.check_answers(p)
            said = [line for line in p.printed().splitlines() if line.startswith("colour-mixer:")]
        if named:
            self.assertEqual(len(said), 1, said)
            self.assertTrue(said[0].startswith("colour-mixer: the window at ") and named in said[0],
                            said)
        else:
            self.assertEqual(said, [])

    def test_qt_s_own_scale_settings(self):
        for name, value, scale in (("QT_SCALE_FACTOR", "1.5", 1.5), ("QT_SCALE_FACTOR", "10", None),
                                   ("QT_SCALE_FACTOR", "93", None),
                                   ("QT_SCALE_FACTOR", "100", None),
                                   ("QT_SCREEN_SCALE_FACTORS", "50", None),
                                   ("QT_FONT_DPI", "9600", None)):
            with self.subTest(setting=f"{name}={value}"):
                self.check({name: value}, scale, f'{name} "{value}"' if scale is None else None)

    def test_kde_s_font_size_and_font_dpi(self):
        """On X11 KDE's font DPI reaches Qt as Xft.dpi, which is tested on its own."""
        for kdeglobals, kcmfonts, scale in (
                ("font=Noto Sans,14,-1,5,50,0,0,0,0,0", "", 1.4),
                ("font=Noto Sans,500,-1,5,50,0,0,0,0,0", "", None),
                ("font=Noto Sans,1000,-1,5,50,0,0,0,0,0", "", None),
                ("font=Noto Sans,1e308,-1,5,50,0,0,0,0,0", "", None),
                ("font=Noto Sans,inf,-1,5,50,0,0,0,0,0", "", 1),
                ("", "forceFontDPIWayland=4800", None if ON == "sway" else 1),
                ("", "forceFontDPIWayland=9600", None if ON == "sway" else 1)):
            with self.subTest(kdeglobals=kdeglobals, kcmfonts=kcmfonts):
                self.check({}, scale, "kdeglobals" if scale is None else None,
                           files={"kdeglobals": f"[General]\n{kdeglobals}\n",
                                  "kcmfonts": f"[General]\n{kcmfonts}\n"})

    def test_xft_dpi(self):
        if ON != "x11":
            self.skipTest("Xft.dpi is X11's")
        self.addCleanup(run, "xrdb", "-merge", input="Xft.dpi: 96\n")
        for dpi, scale in (("144", 1.5), ("9600", None), ("96000", None), ("1e9", 1),
                           ("2147483647", 1)):
            with self.subTest(dpi=dpi):
                run("xrdb", "-merge", input=f"Xft.dpi: {dpi}\n")
                self.check({}, scale, "Xft.dpi" if dpi not in ("144",) else None)


if __name__ == "__main__":
    ON = sys.argv.pop(1)
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    unittest.main(verbosity=2)
