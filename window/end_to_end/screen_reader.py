#!/usr/bin/python3
"""What a blind user hears: the built program driven by keys alone under Orca, the screen reader,
on Xvfb with a window manager, its speech written down by an output module of speech-dispatcher's
(speech_text_module.py) and read back.

Usage: tools/with-xvfb --window-manager tools/in-own-namespace \\
           env GSETTINGS_BACKEND=memory dbus-run-session -- \\
           screen_reader.py LANGUAGE   (the program named by COLOUR_MIXER_PROGRAM)
Each language runs in a process namespace of its own, with its own /proc: Orca will not start
while it sees another Orca of the same user, and nothing started here outlives the run.
"""
import os
import re
import signal
import sys
import tempfile
import unittest

from gi.repository import Gio, GLib

import helpers
from accessible_program import (ACCESSIBLE, ENGLISH, JAPANESE, Run, accessibility_bus, launch, run,
                                wait_for)

LANGUAGE = None
# What Orca listens for that the window's first focus is told by, as the registry names them.
FOCUS_EVENTS = {"Window:Activate:", "Object:StateChanged:Focused"}
# The output module that writes down what would be said.
MODULE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "speech_text_module.py")

# What Orca 43 and Orca 48 both say of a role, and the program's own texts, in each language.
SPOKEN = {
    ENGLISH: {"text": "text", "button": "button", "scroll bar": "scroll bar",
              "selected": "selected",
              "applied": "Red 255, green 128, blue 0: colour code FF8000",
              "reviewed": "Colour swatch: Red 1, green 128, blue 0: colour code 018000",
              "code words": "colour code",
              "failure": "The text in 緑 (Text2) is not a number."},
    # Orca 43 calls a button プッシュボタン, Orca 48 "button" in every language: only its name
    # is said by both.
    JAPANESE: {"text": "テキスト", "button": "", "scroll bar": "スクロールバー",
               "selected": "selected",
               "applied": "赤 255、緑 128、青 0、カラーコード FF8000",
               "reviewed": "色見本、赤 1、緑 128、青 0、カラーコード 018000",
               "code words": "カラーコード",
               "failure": "緑 (Text2) の文字列は数値ではありません。"},
}


def words(text):
    """A line as a listener tells it apart: its words, without the marks a voice pauses at."""
    return re.findall(r"[^\s,.:、。]+", text)


def says(line, expected):
    """Whether the line holds the expected words in their order, whatever else it holds: Orca 48
    adds to a bar's value ("0 0 percent") and to a bar's name (its caption and its own name)."""
    pending = words(expected)
    for word in words(line):
        if pending and word == pending[0]:
            pending.pop(0)
    return not pending


def listened_for(bus):
    """The event types that clients of the accessibility bus have asked its registry for."""
    events = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                           "org.a11y.atspi.Registry", "GetRegisteredEvents", None,
                           GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE, 5000,
                           None).unpack()[0]
    return {event for _, event in events}


def tells(line, text):
    """Whether the line says the text whole, its words side by side."""
    run, said = words(text), words(line)
    return any(said[at:at + len(run)] == run for at in range(len(said) - len(run) + 1))


class Speech:
    """speech-dispatcher with one output module, which writes each text it is handed to a file,
    whole: what a voice would say, one utterance a line."""

    def __init__(self, test, folder):
        self.file = os.path.join(folder, "spoken.txt")
        open(self.file, "w").close()
        config = os.path.join(folder, "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(f'AddModule "file" "{MODULE}" "{self.file}"\nDefaultModule file\n')
        # Its own logs, and its modules', kept with the test's other logs.
        logs = os.path.join(helpers.FOLDER, "speech-dispatcher")
        os.makedirs(logs, exist_ok=True)
        self.socket = os.path.join(folder, "speechd.sock")
        arguments = ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                     "--communication-method", "unix_socket", "--socket-path", self.socket,
                     "--log-dir", logs]
        # Stopped by a termination, which it hands on to its module: a kill would leave the
        # module writing into the run's folder as that is removed.
        server = helpers.start(test.addCleanup, "speech-dispatcher", arguments)
        try:
            wait_for(lambda: os.path.exists(self.socket), "speech-dispatcher's socket")
        except AssertionError as failure:
            # speech-dispatcher 0.12 always loads an espeak-ng fallback module, which these tests
            # do not install. Where that module's failed start outlasts the server's 100 us look
            # at it, the server writes to it and dies of the broken pipe, which it ignores only
            # once its modules are loaded (seen on 2 busy cores): told, and started once more.
            if server.process.returncode != -signal.SIGPIPE:
                raise
            print(f"{failure}\nstarted again", file=sys.stderr)
            server.stop()  # no longer watched
            helpers.start(test.addCleanup, "speech-dispatcher", arguments)
            wait_for(lambda: os.path.exists(self.socket), "speech-dispatcher's socket")
        self.start = 0

    def lines(self):
        with open(self.file, encoding="utf-8") as spoken:
            return [line.strip() for line in spoken]

    def mark(self):
        """What is heard from now on is what the next wait looks at."""
        self.start = len(self.lines())

    def since_mark(self):
        return self.lines()[self.start:]

    def heard(self, *expected):
        """Waits until lines holding the expected words were spoken since the mark, in this
        order, others between."""
        def found():
            pending = list(expected)
            for line in self.since_mark():
                if pending and says(line, pending[0]):
                    pending.pop(0)
            return not pending
        wait_for(found, f"{expected} spoken", what_was=self.since_mark)

    def told(self, text):
        """Waits until a line since the mark said the text whole."""
        wait_for(lambda: any(tells(line, text) for line in self.since_mark()),
                   f"{text!r} spoken", what_was=self.since_mark)

    def times_told(self, text, lines):
        return sum(tells(line, text) for line in lines)


class ScreenReader(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        folder = scratch.name
        # Orca's and the desktop settings' own files stay in this run's folder.
        env = dict(os.environ, LANG=LANGUAGE, LC_ALL=LANGUAGE, HOME=folder,
                   XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_DATA_HOME=os.path.join(folder, "data"),
                   XDG_CACHE_HOME=os.path.join(folder, "cache"))
        for name in ("LANGUAGE", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            env.pop(name, None)
        self.speech = Speech(self, folder)
        env["SPEECHD_ADDRESS"] = "unix_socket:" + self.speech.socket
        # As a desktop does when its screen reader is switched on: Qt switches its bridge on.
        run("gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
            "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
            "org.a11y.Status", "ScreenReaderEnabled", "<true>")
        # A settings folder of its own: no questions of a first run, the defaults a user starts with.
        helpers.start(self.addCleanup, "orca", ["orca", "-u", os.path.join(folder, "orca")],
                      env=env)
        wait_for(self.speech.lines, "Orca's first words")
        # Orca 43's first words can come before it listens for events: a window that took the
        # focus between the two was never told of (seen twice on 2 busy cores).
        bus = accessibility_bus()
        self.addCleanup(bus.close_sync, None)
        wait_for(lambda: FOCUS_EVENTS <= listened_for(bus), "Orca listening for the focus",
                 what_was=lambda: sorted(listened_for(bus)))
        self.speech.mark()
        # The program as a user starts it, with the screen reader already speaking.
        self.program = self.enterContext(launch(Run, language=LANGUAGE, platform="xcb", variables={
            name: value for name, value in env.items()
            if os.environ.get(name) != value and name not in ("LANG", "LC_ALL")}))
        self.words = SPOKEN[LANGUAGE]
        self.names = ACCESSIBLE[LANGUAGE]

    def press(self, *keys):
        self.speech.mark()
        for key in keys:
            run("xdotool", "key", key)

    def focus_line(self, control, role):
        """What is said as a control takes the focus: its name, then its role."""
        return f"{self.names[control]} {self.words[role]}"

    def test_what_a_user_hears(self):
        s, w = self.speech, self.words
        selected = lambda value: f"{value} {w['selected']}"
        # The window's first focus: the whole value of a box that holds "0".
        s.heard("Form1", self.focus_line("Text1", "text"), "0")
        # An empty box, by its name and role, before anything was applied.
        self.press("shift+Tab")
        s.heard(self.focus_line("Text4", "text"))
        for box, value in (("Text1", "255"), ("Text2", "128")):
            self.press("Tab")
            s.heard(self.focus_line(box, "text"), selected(0))
            self.press(*value)  # typed over the selected "0"
            s.heard(*value)
        self.press("Tab")
        s.heard(self.focus_line("Text3", "text"), selected(0))
        self.press("Tab")
        s.heard(self.focus_line("Command1", "button"))

        # An apply is heard where the focus stays, each time, once, the next one pressed as soon
        # as the last is heard: Orca 43 says "notification" before it, Orca 48 nothing.
        for _ in range(2):
            self.press("space")
            s.told(w["applied"])

        # Each bar by its caption, in words the voice can say, and its value; its value after
        # each key.
        self.press("Tab")
        s.heard(self.focus_line("Label1", "scroll bar") + " 0")
        self.assertEqual(s.times_told(w["applied"], s.lines()), 2, "one each time")
        for key, value in (("End", "255"), ("Left", "254"), ("Page_Down", "244"),
                           ("Page_Up", "254"), ("Home", "0"),
                           ("Right", "1")):
            self.press(key)
            s.heard(value)
        for caption in ("Label2", "Label3"):
            self.press("Tab")
            s.heard(self.focus_line(caption, "scroll bar") + " 0")
        # The code whole, as the bar's last step applied it.
        self.press("Tab")
        s.heard(self.focus_line("Text4", "text"), selected("018000"))
        # And again where the user asks where they are (the desktop layout's KP_Enter).
        self.press("KP_Enter")
        s.heard(self.focus_line("Text4", "text"), selected("018000"))

        # The swatch, out of the Tab order, in the screen reader's review of the window: its top
        # line, reached by the desktop layout's Orca+KP_Home, names it and tells the colour it
        # shows now, not the one last announced.
        self.press("KP_Subtract")
        s.heard("Entering flat review.")
        self.press("Insert+KP_Home")
        s.told(w["reviewed"])
        self.assertEqual(s.times_told(w["applied"], s.since_mark()), 0, s.since_mark())
        self.press("KP_Subtract")

        # A failure: its message is heard, and nothing of the apply is told as a success.
        self.press("Tab", "Tab")
        s.heard(self.focus_line("Text2", "text"), selected(128))
        self.press("a", "b", "c", "Tab", "Tab")
        s.heard(self.focus_line("Command1", "button"))
        self.press("space")
        wait_for(lambda: any(w["failure"] in line for line in s.since_mark()),
                   "the failure message", what_was=s.since_mark)
        self.assertFalse([line for line in s.since_mark() if w["code words"] in line])
        self.press("Return")
        self.assertEqual(self.program.wait_exit(), 1)


if __name__ == "__main__":
    LANGUAGE = sys.argv.pop(1)
    unittest.main(verbosity=2)
