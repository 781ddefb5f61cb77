#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""translations_isolated.py FILE.ts: in a right-to-left translation, every
placeholder, option and path is set inside a Unicode isolate, so that "/s"
or a file name is not read backwards among Persian or Arabic words.

A placeholder may hold a name in either script: first-strong isolate (U+2068).
An option or a path is left to right: left-to-right isolate (U+2066).
"""
import re
import sys
import xml.etree.ElementTree as ET

LRI, FSI, PDI = "\u2066", "\u2068", "\u2069"
OPTION = r"(?:--[a-z][a-z-]*|(?<![\w/])/[a-z](?![\w/]))"
PATH = r"(?:~|\$[A-Z_]+)(?:/[\w.\-]+)+"
TOKEN = re.compile(r"%\d+|" + OPTION + "|" + PATH)


def open_isolates(text, end):
    """How many isolates are open at `end` in `text`."""
    depth = 0
    for character in text[:end]:
        if character in (LRI, FSI, "\u2067"):
            depth += 1
        elif character == PDI and depth:
            depth -= 1
    return depth


def bare_tokens(text):
    return [m.group(0) for m in TOKEN.finditer(text) if open_isolates(text, m.start()) == 0]


def main():
    status = 0
    for message in ET.parse(sys.argv[1]).iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("vanished", "obsolete") or not translation.text:
            continue
        bare = bare_tokens(translation.text)
        if bare:
            source = message.findtext("source", "").splitlines()[0]
            print(f'{sys.argv[1]}: "{source}": not isolated: {" ".join(bare)}')
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
