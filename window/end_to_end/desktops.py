#!/usr/bin/python3
"""The program on X11 as the big desktops and other languages bring it: Qt's GTK platform theme,
right-to-left languages, and the desktop entry that task bars match the window with, which CTest
names in COLOUR_MIXER_DESKTOP_ENTRY.

Run by CTest as registered in CMakeLists.txt (add_end_to_end_test ... x11 ...).
"""
import configparser
import os
import re
import tempfile
import unittest

import pyatspi

from accessible_program import launch, wait_for
from accessible_program import run as x
from drivers import X11Program
from layout import LAYOUT, centre, right_arrow
from pictures import Image, is_ink

HEBREW = "he_IL.UTF-8"
ARABIC = "ar_EG.UTF-8"


def gtk_settings(folder, font):
    """A configuration folder whose GTK settings name the desktop's font."""
    os.makedirs(os.path.join(folder, "gtk-3.0"))
    with open(os.path.join(folder, "gtk-3.0", "settings.ini"), "w", encoding="utf-8") as ini:
        ini.write(f"[Settings]\ngtk-font-name={font}\n")
    return folder


class GtkTheme(unittest.TestCase):
    """Qt's GTK platform theme, as GNOME desktops load it."""

    def run_themed(self, font):
        """The program under the theme, with GTK's settings naming a font; its button's pixels."""
        with tempfile.TemporaryDirectory() as config, launch(X11Program, variables={
                "QT_QPA_PLATFORMTHEME": "gtk3", "XDG_CONFIG_HOME": gtk_settings(config, font)}) as p:
            apps = [app for app in pyatspi.Registry.getDesktop(0)
                    if app is not None and app.get_process_id() == p.pid]
            self.assertEqual(len(apps), 1, "accessible applications for the one process")
            self.assertEqual(len(p.controls), len(LAYOUT))
            # The controls work as ever.
            p.control("Text1").queryEditableText().setTextContents("255")
            p.click(centre("Command1"))
            p.wait_text("Text4", "FF0000")
            p.wait_swatch((255, 0, 0))
            return p.region(LAYOUT["Command1"])

    def test_one_accessible_application_with_the_controls_and_the_theme_applied(self):
        # The window's text takes its family from the theme, which reads it from GTK's settings:
        # two fonts there draw the button's text two ways.
        serif = self.run_themed("DejaVu Serif 9")
        mono = self.run_themed("DejaVu Sans Mono 9")
        self.assertTrue(serif != mono, "the button drawn the same whatever font GTK names")


class RightToLeftLanguages(unittest.TestCase):
    """In Hebrew and Arabic the window is in English and reads left to right, as it is laid out."""

    def test_bars_and_boxes_run_left_to_right(self):
        bar_left, bar_top, bar_width, bar_height = LAYOUT["HScroll1"]
        near_right_end = (bar_left + bar_width - 2 * bar_height, bar_top + bar_height // 2)
        for language in (HEBREW, ARABIC):
            # One program at a time: the next takes the first one's place on the screen.
            with self.subTest(language=language), launch(X11Program, language=language) as p:
                p.click(right_arrow("HScroll1"))
                wait_for(lambda: p.value("HScroll1") == 1, "the right arrow to raise the bar")
                x("xdotool", "key", "Right")  # the click gave the bar the focus
                wait_for(lambda: p.value("HScroll1") == 2, "the Right key to raise the bar")
                p.click(near_right_end)
                wait_for(lambda: p.value("HScroll1") > 2, "a click in the trough to raise the bar")
                raised = p.value("HScroll1")
                x("xdotool", "key", "Left")
                wait_for(lambda: p.value("HScroll1") < raised, "the Left key to lower the bar")
                p.wait_text("Text1", str(int(p.value("HScroll1"))))
                # The boxes' text starts at their left edge, as typed.
                for box in ("Text1", "Text4"):
                    left, top, width, height = LAYOUT[box]
                    ink = Image(x("import", "-window", "root", "-crop",
                                  f"{width}x{height}+{p.origin[0] + left}+{p.origin[1] + top}",
                                  "-depth", "8", "ppm:-", text=False)
                    ).bounds((0, 0, width, height), is_ink)
                    self.assertIsNotNone(ink, f"no text in {box}")
                    self.assertLess(ink[0], 10, f"{box}'s text off its left edge")
                # The message box keeps its icon left of its English text.
                p.control("Text2").queryEditableText().setTextContents("abc")
                p.click(centre("Command1"))
                box, _ = wait_for(lambda: p.message("is not a number"), "the message box")
                parts = {node.getRoleName(): node.queryComponent().getExtents(
                    pyatspi.DESKTOP_COORDS).x for node in box if node.getRoleName() in
                    ("image", "label")}
                self.assertLess(parts["image"], parts["label"], "the message box mirrored")
                x("xdotool", "key", "Return")
                self.assertEqual(p.wait_exit(), 1)


    def test_digits_typed_on_an_arabic_keyboard_are_read(self):
        # An Arabic layout whose digit keys type Arabic-Indic digits, set before the program
        # reads the keyboard.
        x("setxkbmap", "-layout", "ara", "-variant", "digits")
        self.addCleanup(x, "setxkbmap", "-layout", "us")
        p = self.enterContext(launch(X11Program, language=ARABIC))
        p.control("Text1").queryEditableText().setTextContents("")
        p.click(centre("Text1"))
        digits = "\u0662\u0668"  # 28
        x("xdotool", "type", "--delay", "20", digits)
        p.wait_text("Text1", digits)
        p.click(centre("Command1"))
        p.wait_text("Text4", "1C0000")
        p.wait_swatch((28, 0, 0))

class Launcher(unittest.TestCase):
    """X11 task bars and docks find the window's launcher by its class."""

    def test_the_window_class_is_the_one_the_desktop_entry_names(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.environ["COLOUR_MIXER_DESKTOP_ENTRY"], encoding="utf-8")
        wanted = entry["Desktop Entry"]["StartupWMClass"]
        p = self.enterContext(launch(X11Program))
        instance, window_class = re.search(r'= "(.*)", "(.*)"',
                                           x("xprop", "-id", p.window, "WM_CLASS")).groups()
        self.assertEqual(window_class, wanted)
        self.assertEqual(instance, wanted)


if __name__ == "__main__":
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    unittest.main(verbosity=2)
