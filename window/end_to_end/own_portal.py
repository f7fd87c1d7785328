#!/usr/bin/python3
"""A settings portal of the test's own on the session bus, misbehaving as asked: it answers ReadAll
with the body given, in whatever D-Bus type that is, at once, after a delay or never, and floods
SettingChanged when its test asks it to.

Usage: own_portal.py BODY [DELAY]
  BODY   the answer's body as GVariant text, such as "({'org.gnome.desktop.a11y.interface':
         {'high-contrast': <true>}},)"; "never" for no answer at all
  DELAY  seconds before it answers (0 unless given)
Its test drives it through org.colourmixer.OwnPortal on the same object: Flood(s schema, s key,
av values, u count) sends count changes, the key taking the values in turn, or a new key each
where key is empty; Answered() says whether it has answered ReadAll."""
import sys

from gi.repository import Gio, GLib

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"
CONTROL = "org.colourmixer.OwnPortal"


def main():
    body, delay = sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 0
    answer = None if body == "never" else GLib.Variant.parse(None, body, None, None)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    loop = GLib.MainLoop()
    answered = []

    def reply(message, value):
        """An answer of any type: GDBus's own checks would hold one of the wrong type back."""
        out = message.new_method_reply()
        out.set_body(value)
        bus.send_message(out, Gio.DBusSendMessageFlags.NONE)

    def answer_read_all(message):
        reply(message, answer)
        answered.append(True)
        return False

    def flood(schema, key, values, count):
        for index in range(count):
            name = key or f"key-{index}"
            bus.emit_signal(None, PATH, SETTINGS, "SettingChanged",
                            GLib.Variant("(ssv)", (schema, name, values[index % len(values)])))
        bus.flush_sync(None)

    def on_message(connection, message, incoming):
        if not incoming or message.get_message_type() != Gio.DBusMessageType.METHOD_CALL or \
                message.get_path() != PATH:
            return message
        member, interface = message.get_member(), message.get_interface()
        if interface == SETTINGS and member == "ReadAll":
            if answer is not None:
                GLib.timeout_add(int(delay * 1000), answer_read_all, message)
        elif interface == CONTROL and member == "Flood":
            body = message.get_body()
            schema, key, count = (body.get_child_value(i).unpack() for i in (0, 1, 3))
            given = body.get_child_value(2)
            values = [given.get_child_value(i).get_variant() for i in range(given.n_children())]
            GLib.idle_add(lambda: (flood(schema, key, values, count),
                                   reply(message, GLib.Variant("()", ()))) and False)
        elif interface == CONTROL and member == "Answered":
            reply(message, GLib.Variant("(b)", (bool(answered),)))
        else:
            return message
        return None

    bus.add_filter(on_message)
    Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.NONE, None,
                                   lambda *_: loop.quit())
    loop.run()


if __name__ == "__main__":
    main()
