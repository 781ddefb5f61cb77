#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds every #include of the source folders to tools/layout.txt.

    check_includes.py [--root DIR] [--table FILE] [--qt-headers DIR]

Prints one line per include that its folder may not have, and per source
folder that the table does not name; status 1 if there is any, else 0.
"""
import argparse
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".cpp", ".in"}
# Folders of the repository that hold no product code.
NOT_SOURCE = {"tests", "bench", "fuzz", "tools", "docs", "data", "packaging", "scripts",
              "translations"}
QT_MODULES = ("QtCore", "QtGui", "QtWidgets", "QtNetwork", "QtDBus", "QtTest")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def read_table(path):
    """folder -> (allowed folders, allowed libraries)"""
    table = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        folder, rest = words[0], [w for w in words[1:] if w != "-"]
        libraries = {w for w in rest if w[0].isupper() or w in ("xcb", "alsa", "sndfile", "geonames", "libical")}
        table[folder] = ({w for w in rest if w not in libraries}, libraries)
    return table


def library_of(header, qt_headers):
    """The library a <header> belongs to, or None for the C and C++ libraries and POSIX."""
    first = header.split("/", 1)[0]
    if first in QT_MODULES:
        return first
    if header.startswith("Q") and "/" not in header:
        for module in QT_MODULES:
            if qt_headers and (qt_headers / module / header).exists():
                return module
        return "Qt"  # a Qt header of no known module: allowed nowhere
    if first in ("xcb", "alsa"):
        return first
    if header == "sndfile.h":
        return "sndfile"
    if header == "geonames.h":
        return "geonames"
    if first == "libical":
        return "libical"
    return None


def problems(root, table, qt_headers):
    root = pathlib.Path(root)
    project_folders = {p.name for p in root.iterdir()
                       if p.is_dir() and not p.name.startswith(("build", "."))} - NOT_SOURCE
    found = []
    for folder in sorted(project_folders):
        files = sorted(p for p in (root / folder).rglob("*") if p.suffix in SOURCE_SUFFIXES)
        if not files:
            continue
        if folder not in table:
            found.append(f"{folder}/: a source folder that tools/layout.txt does not name")
            continue
        folders, libraries = table[folder]
        for path in files:
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                where = f"{path.relative_to(root)}:{number}"
                kind, header = match.groups()
                if kind == '"':
                    target = header.split("/", 1)[0]
                    if "/" in header and target != folder and target in project_folders | set(table) \
                            and target not in folders:
                        found.append(f"{where}: {folder}/ may not include {header}")
                else:
                    library = library_of(header, qt_headers)
                    if library and library not in libraries:
                        found.append(f"{where}: {folder}/ may not use {library} (<{header}>)")
    return found


def main():
    here = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=here)
    parser.add_argument("--table", default=None)
    parser.add_argument("--qt-headers", default="/usr/include/x86_64-linux-gnu/qt6")
    arguments = parser.parse_args()
    table = read_table(arguments.table or pathlib.Path(arguments.root) / "tools" / "layout.txt")
    qt_headers = pathlib.Path(arguments.qt_headers)
    if not (qt_headers / "QtCore").is_dir():
        print(f"no Qt headers in {qt_headers}", file=sys.stderr)
        return 2
    found = problems(arguments.root, table, qt_headers)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
