#!/usr/bin/python3
"""An output module for speech-dispatcher that writes down what it is handed instead of saying it:
each text, character and key name, whole, on a line of its own in the file it is given, as a voice
would have said it. A person reads that file as well as a test does.

Usage, in speechd.conf: AddModule "NAME" "/path/to/speech_text_module.py" "/path/to/spoken.txt"
speech-dispatcher starts it with that file's path and speaks its module protocol on the standard
input and output: a command a line, the data of SPEAK, CHAR, KEY and SOUND_ICON, and the
settings, ended by a line holding a dot.
"""
import html
import re
import sys

# Whatever the server asks for, a voice of each language the tests speak.
VOICES = (("english", "en"), ("japanese", "ja"))
# The commands whose settings follow, ended by a dot: the replies before and after them.
SETTINGS = {"SET": ("203 OK RECEIVING SETTINGS", "203 OK SETTINGS RECEIVED"),
            "AUDIO": ("207 OK RECEIVING AUDIO SETTINGS", "203 OK AUDIO INITIALIZED"),
            "LOGLEVEL": ("207 OK RECEIVING LOGLEVEL SETTINGS", "203 OK LOGLEVEL SET")}


def reply(*lines):
    sys.stdout.write("".join(line + "\n" for line in lines))
    sys.stdout.flush()


def read_line():
    line = sys.stdin.buffer.readline()
    if not line:
        sys.exit(0)  # the server has gone
    # What came is kept as it came, even where it is not UTF-8: the file shows the fault.
    return line.decode("utf-8", "backslashreplace").rstrip("\n")


def read_block():
    """The lines up to the closing dot, with the dot that protects a leading dot taken off."""
    lines = []
    while (line := read_line()) != ".":
        lines.append(line[1:] if line.startswith(".") else line)
    return lines


def spoken(lines):
    """The words of a message: its SSML markup gone, its entities read, on one line."""
    text = html.unescape(re.sub(r"<[^>]*>", "", "\n".join(lines)))
    return " ".join(text.split())


def main(path):
    while True:
        command = read_line()
        if command == "INIT":
            reply("299-writes what it is handed to " + path, "299 OK LOADED SUCCESSFULLY")
        elif command in ("SPEAK", "CHAR", "KEY", "SOUND_ICON"):
            reply("202 OK RECEIVING MESSAGE")
            words = spoken(read_block())
            with open(path, "a", encoding="utf-8") as out:
                out.write(words + "\n")
            # Said at once: the end follows the beginning, before the next message.
            reply("200 OK SPEAKING", "701 BEGIN", "702 END")
        elif command in SETTINGS:
            before, after = SETTINGS[command]
            reply(before)
            read_block()  # the voice and audio settings mean nothing to a file
            reply(after)
        elif command.startswith("LIST VOICES"):
            reply(*(f"200-{name}\t{language}\tnone" for name, language in VOICES),
                  "200 OK VOICE LIST SENT")
        elif command.startswith("DEBUG"):
            reply("200 OK DEBUGGING")
        elif command in ("STOP", "PAUSE"):
            pass  # every message has ended already; these get no reply
        elif command == "QUIT":
            reply("210 OK QUIT")
            return
        else:
            reply("300 ERR UNKNOWN COMMAND")


if __name__ == "__main__":
    main(sys.argv[1])
