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
import subprocess
import sys
import tempfile
import unittest

import pyatspi
from gi.repository import Gio, GLib

from accessible_program import DEADLINE, launch, run, wait_for
from drivers import SwayProgram, X11Program
from layout import BACKGROUND_POINT, WINDOW_SIZE, right_arrow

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
    """own_portal.py on the session bus, ready once it owns the portal's name; started and stopped
    as the program is, through launch()."""

    def __init__(self, body, delay=0):
        self.log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen(["/usr/bin/python3", OWN_PORTAL, body, str(delay)],
                                        stdout=self.log, stderr=subprocess.STDOUT, text=True)

    def wait_ready(self):
        wait_for(self._owns_the_name, "the test's own portal on the bus")

    def _owns_the_name(self):
        if self.process.poll() is not None:
            self.log.seek(0)
            raise AssertionError(f"the test's own portal ended: {self.log.read()}")
        try:
            owner = bus().call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                    GLib.Variant("(s)", (PORTAL[0],)), None,
                                    Gio.DBusCallFlags.NONE, int(DEADLINE * 1000), None)
        except GLib.Error:
            return False
        return owner.unpack()[0] == self.process.pid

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
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=DEADLINE)
        self.log.close()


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

    def test_an_answer_of_another_type_is_no_portal(self):
        for body in ("({'text-scaling-factor': <2.0>},)",
                     "({'org.gnome.desktop.interface': {'text-scaling-factor': 2.0}},)",
                     "({'org.gnome.desktop.a11y.interface': {'high-contrast': 'true'}},)",
                     "({'org.gnome.desktop.interface': 'x'},)",
                     "(({'org.gnome.desktop.a11y.interface': {'high-contrast': <true>}},),)",
                     "('a{sa{sv}}',)", "(['org.gnome.desktop.interface'],)",
                     "(<{'org.gnome.desktop.a11y.interface': {'high-contrast': <true>}}>,)"):
            with self.subTest(answer=body), launch_all((OwnPortal, (body,), {}),
                                                       program()) as (portal, p):
                wait_for(portal.answered, "the answer sent")
                self.check_size(p, 1)
                self.assertNotEqual(self.background(p), WHITE, "High Contrast taken")
                self.check_answers(p)

    def test_values_of_the_wrong_type_are_their_keys_defaults(self):
        for keys in ({INTERFACE: {"text-scaling-factor": "'2.5'"}},
                     {INTERFACE: {"text-scaling-factor": "<2.5>"}},
                     {A11Y: {"high-contrast": "'no'"}}, {A11Y: {"high-contrast": "99"}},
                     {APPEARANCE: {"contrast": "true"}}):
            with self.subTest(values=keys), launch_all((OwnPortal, (answer(keys),), {}),
                                                       program()) as (portal, p):
                wait_for(portal.answered, "the answer sent")
                self.check_size(p, 1)
                self.assertNotEqual(self.background(p), WHITE, "High Contrast taken")
                self.check_answers(p)

    def test_text_scales_outside_gsettings_range_are_its_default(self):
        """GSettings takes 0.5 to 3 only; the same value through the portal gives the same
        window. Qt scales for the text only on Wayland; on X11 it comes as Xft.dpi."""
        for factor, scale in (("1.5", 1.5), ("10.0", 1), ("50.0", 1), ("95.0", 1),
                              ("inf", 1), ("nan", 1), ("-1.0", 1)):
            with self.subTest(factor=factor), launch_all(
                    (OwnPortal, (answer({INTERFACE: {"text-scaling-factor": factor}}),), {}),
                    program()) as (portal, p):
                self.check_size(p, scale if ON == "sway" else 1)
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
            # Nothing of the flood is kept: the memory back within 5 MiB.
            wait_for(lambda: resident_kib(p.pid) < before + 5 * 1024, "the memory given back",
                     what_was=lambda: f"{resident_kib(p.pid)} KiB resident against {before} KiB "
                     "before")

    def test_high_contrast_off_and_on(self):
        self.flood(A11Y, "high-contrast", ["false", "true"], high_contrast=True)

    def test_colour_schemes(self):
        self.flood(INTERFACE, "color-scheme", ["'prefer-dark'", "'default'"])

    def test_new_keys(self):
        self.flood(INTERFACE, "", ["'x'"])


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
        with tempfile.TemporaryFile("w+") as errors, launch_all(
                program(variables, stderr=errors)) as (p,):
            self.check_size(p, scale)
            self.check_answers(p)
            errors.seek(0)
            said = errors.read().splitlines()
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
