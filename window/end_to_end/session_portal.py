"""The desktop portal on the test's own session bus, which Qt 6.8 programs have the bus start
for their settings and which then stays for the rest of the session."""
import os
import signal

from gi.repository import Gio, GLib

from accessible_program import DEADLINE, wait_for

NAME = "org.freedesktop.portal.Desktop"


def owner_pid():
    """The process that owns the portal's name on the session bus; None while none does."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    try:
        return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                             GLib.Variant("(s)", (NAME,)), None, Gio.DBusCallFlags.NONE,
                             int(DEADLINE * 1000), None).unpack()[0]
    except GLib.Error:
        return None


def end_session_portal():
    """Ends the portal the session bus started, if one runs, so that the next to take its name is
    the test's own or one started with the session's settings as they are now."""
    pid = owner_pid()
    if pid is not None:
        os.kill(pid, signal.SIGTERM)
        wait_for(lambda: owner_pid() is None, "the session's portal gone")
