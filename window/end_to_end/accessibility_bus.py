#!/usr/bin/python3
"""The program as a buggy or hostile client of the accessibility bus finds it, on X11: edits longer
than the text they carry or past the box's text, bar values far outside 0 to 255, calls that lack
their arguments, bursts of presses, and changes sent while the failure message is up. Each case
checks what a user sees: the program alive and answering, the boxes holding only what was sent,
the bars within their range, memory where it was, and the form under the message unchanged.

Run by CTest as registered in CMakeLists.txt (add_end_to_end_test ... x11 ...).
"""
import math
import time
import unittest

import pyatspi
from gi.repository import GLib

from accessible_program import DEADLINE, accessibility_bus, launch, run, wait_for
from drivers import X11Program
from helpers import check_running

# Growth of the program's peak memory that a call would show had it allocated for what it claims
# (2^31 characters are 4 GiB) rather than for what it sent.
ALLOCATED_FOR_CLAIM = 64 << 20
# A burst of presses and the time it may take: twenty times what a press takes on an idle machine,
# within the test's own timeout.
PRESSES = 10_000
BURST_DEADLINE = PRESSES * 0.015


def memory(pid, field):
    """A /proc/PID/status figure in bytes: VmHWM the peak resident memory, VmRSS the current."""
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        line = next(line for line in status if line.startswith(field + ":"))
    return int(line.split()[1]) * 1024


class Edits(unittest.TestCase):
    """An edit takes only as much as was sent, within the text; an absurd one is refused."""

    @classmethod
    def setUpClass(cls):
        cls.p = cls.enterClassContext(launch(X11Program))

    def test_each_edit_as_far_as_what_was_sent(self):
        edits = (
            # (case, the call on Text1 holding "0", its result, Text1 afterwards)
            ("a length beyond the text takes the text",
             lambda box: box.insertText(0, "1", 300), True, "10"),
            ("a length of 2^31-1 takes the text",
             lambda box: box.insertText(0, "1", 2**31 - 1), True, "10"),
            ("a length within the text takes that much",
             lambda box: box.insertText(1, "23", 1), True, "02"),
            ("a negative length is refused", lambda box: box.insertText(0, "1", -1), False, "0"),
            ("an offset past the end is refused",
             lambda box: box.insertText(2**31 - 1, "1", 1), False, "0"),
            ("a negative offset is refused", lambda box: box.insertText(-1, "1", 1), False, "0"),
            ("a deletion to the end", lambda box: box.deleteText(0, -1), True, ""),
            ("a deletion past the text is refused",
             lambda box: box.deleteText(-2**31, 2**31 - 1), False, "0"),
            ("a cut that ends before it starts is refused",
             lambda box: box.cutText(1, 0), False, "0"),
            ("a paste past the end is refused", lambda box: box.pasteText(2**31 - 1), False, "0"),
        )
        p = self.p
        for case, edit, result, after in edits:
            with self.subTest(case):
                box = p.control("Text1").queryEditableText()
                box.setTextContents("0")
                peak = memory(p.pid, "VmHWM")
                self.assertEqual(edit(box), result)
                # The count tells characters a client's reading of the text would stop short of.
                text = p.control("Text1").queryText()
                self.assertEqual((text.getText(0, -1), text.characterCount), (after, len(after)))
                self.assertLess(memory(p.pid, "VmHWM") - peak, ALLOCATED_FOR_CLAIM)

    def test_a_range_measured_to_2_31_is_measured_to_the_end_of_the_text(self):
        p = self.p
        p.control("Text1").queryEditableText().setTextContents("12")
        text = p.control("Text1").queryText()
        whole = text.getRangeExtents(0, 2, pyatspi.DESKTOP_COORDS)
        # Measured a character at a time, 2^31 of them would keep the program busy for minutes.
        self.assertEqual(text.getRangeExtents(0, 2**31 - 1, pyatspi.DESKTOP_COORDS), whole)


class BarValues(unittest.TestCase):
    """A bar set to any number takes the nearest value from 0 to 255; its box shows it."""

    @classmethod
    def setUpClass(cls):
        cls.p = cls.enterClassContext(launch(X11Program))

    def test_any_number_clamps_to_the_bar_s_range(self):
        p = self.p
        for sent, taken in ((2**31, 255), (2**32 + 200, 255), (-2**31 - 1, 0), (math.inf, 255),
                            (-math.inf, 0), (1e308, 255), (-1e308, 0), (256, 255), (-1, 0),
                            (127.6, 128), (math.nan, 100)):
            with self.subTest(sent=sent):
                bar = p.control("HScroll1").queryValue()
                bar.currentValue = 100
                p.wait_text("Text1", "100")
                bar.currentValue = sent
                # The change is made before the call is answered.
                self.assertEqual((p.value("HScroll1"), p.text("Text1")), (taken, str(taken)))


class Arguments(unittest.TestCase):
    """A call lacking the arguments its method takes is refused, where Qt alone reads past them and
    crashes; the program answers the next call."""

    @classmethod
    def setUpClass(cls):
        cls.p = cls.enterClassContext(launch(X11Program))
        cls.bus = accessibility_bus()
        cls.addClassCleanup(cls.bus.close_sync, None)
        cls.name = next(name for name in cls.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "ListNames")[0]
                        if name.startswith(":") and cls.pid_of(name) == cls.p.pid)

    @classmethod
    def call(cls, name, path, interface, method, arguments=None):
        return cls.bus.call_sync(name, path, interface, method, arguments, None, 0,
                                 int(DEADLINE * 1000), None).unpack()

    @classmethod
    def pid_of(cls, name):
        return cls.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                        "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))[0]

    def test_calls_without_their_arguments_are_refused(self):
        p = self.p
        for control, interface, method in (
                ("Text1", "org.a11y.atspi.Text", "GetText"),
                ("Text1", "org.a11y.atspi.Text", "GetTextAtOffset"),
                ("Text1", "org.a11y.atspi.Component", "GetExtents"),
                ("Command1", "org.a11y.atspi.Action", "DoAction"),
                ("Text1", "org.a11y.atspi.Accessible", "GetChildAtIndex"),
                ("Text1", "org.a11y.atspi.EditableText", "InsertText"),
                ("HScroll1", "org.freedesktop.DBus.Properties", "Get")):
            with self.subTest(f"{interface}.{method}"):
                with self.assertRaises(GLib.Error) as refused:
                    self.call(self.name, p.control(control).path, interface, method)
                self.assertIn("InvalidArgs", refused.exception.message)
                self.assertEqual(p.text("Text1"), "0")


class Presses(unittest.TestCase):
    """A burst of presses on Command1 applies the boxes and leaves memory where it was."""

    def test_ten_thousand_presses(self):
        p = self.enterContext(launch(X11Program))
        p.control("Text1").queryEditableText().setTextContents("255")
        button = p.control("Command1").queryAction()
        button.doAction(0)
        p.wait_text("Text4", "FF0000")
        before = memory(p.pid, "VmRSS")
        end = time.monotonic() + BURST_DEADLINE
        for press in range(1, PRESSES + 1):
            try:
                button.doAction(0)
            except GLib.GError as error:
                check_running(f"press {press} of {PRESSES} on Command1")
                raise AssertionError(f"press {press} of {PRESSES} on Command1 unanswered: "
                                     f"{error.message}") from None
            if time.monotonic() > end:
                raise AssertionError(f"{press} of {PRESSES} presses on Command1 answered in "
                                     f"{BURST_DEADLINE:g} s")
        p.control("Text1").queryEditableText().setTextContents("1")
        button.doAction(0)
        p.wait_text("Text4", "010000")
        self.assertLess(memory(p.pid, "VmRSS") - before, 16 << 20)


class UnderTheFailureMessage(unittest.TestCase):
    """While the failure message is up, the keyboard reaches only the message, and so does any
    client: the form under it goes on showing what failed."""

    def test_nothing_from_outside_changes_the_form(self):
        p = self.enterContext(launch(X11Program))
        p.control("Text2").queryEditableText().setTextContents("abc")
        p.control("Command1").queryAction().doAction(0)
        wait_for(lambda: p.message("not a number"), "the failure message")
        changes = (
            lambda: setattr(p.control("HScroll1").queryValue(), "currentValue", 200),
            lambda: p.control("HScroll2").queryAction().doAction(0),
            lambda: p.control("Text1").queryEditableText().setTextContents("7"),
            lambda: p.control("Text1").queryEditableText().insertText(0, "7", 1),
            lambda: p.control("Text2").queryEditableText().deleteText(0, -1),
            lambda: p.control("Command1").queryAction().doAction(0))
        for change in changes:
            try:
                change()
            except GLib.Error:
                pass  # refused, as a blocked window refuses keys: what shows is what counts
        self.assertEqual([p.text(box) for box in ("Text1", "Text2", "Text3", "Text4")],
                         ["0", "abc", "0", ""])
        self.assertEqual([p.value(bar) for bar in ("HScroll1", "HScroll2", "HScroll3")],
                         [0, 0, 0])
        self.assertTrue(p.message("not a number"), "the failure message gone")
        run("xdotool", "key", "Return")
        self.assertEqual(p.wait_exit(), 1)


if __name__ == "__main__":
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    unittest.main(verbosity=2)
