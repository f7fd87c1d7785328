#!/usr/bin/python3
"""Prints how the program comes through a flood of 100,000 changes from a settings portal of its
own (window/end_to_end/own_portal.py): the time from the last change sent to the program's next
answer over the accessibility bus, its processor time over the flood, and its resident memory
before, and one and five seconds after. Run on an X server under a session bus of its own, with
COLOUR_MIXER_PROGRAM and COLOUR_MIXER_LAYOUT set as CTest sets them (bench/run does)."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "window",
                                "end_to_end"))
import pyatspi  # noqa: E402

from accessible_program import AccessibleProgram, launch, wait_for  # noqa: E402
from misbehaving_desktop import A11Y, INTERFACE, OwnPortal, answer, resident_kib  # noqa: E402

COUNT = 100_000


def processor_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    pyatspi.Registry.getDesktop(0)
    print(f"flood of {COUNT} changes from a portal of its own, on X11:")
    for name, schema, key, values in (
            ("High Contrast off and on", A11Y, "high-contrast", ["false", "true"]),
            ("colour schemes", INTERFACE, "color-scheme", ["'prefer-dark'", "'default'"]),
            ("a new key each", INTERFACE, "", ["'x'"])):
        usual = answer({A11Y: {"high-contrast": "false"}})
        with launch(OwnPortal, usual) as portal, launch(AccessibleProgram,
                                                          platform="xcb") as p:
            wait_for(portal.answered, "the answer sent")
            p.text("Text1")
            time.sleep(1)
            before, cpu = resident_kib(p.pid), processor_seconds(p.pid)
            portal.flood(schema, key, values, COUNT)
            sent = time.monotonic()
            p.text("Text1")
            answered = time.monotonic() - sent
            cpu = processor_seconds(p.pid) - cpu
            time.sleep(1)
            after_1 = resident_kib(p.pid)
            time.sleep(4)
            after_5 = resident_kib(p.pid)
            print(f"  {name:26} answers {answered * 1000:6.1f} ms after the last; "
                  f"{cpu:5.2f} s of processor; resident {before} KiB before, "
                  f"{after_1} after 1 s, {after_5} after 5 s")


if __name__ == "__main__":
    main()
