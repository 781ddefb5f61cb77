#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws tools/layout.txt, the folders and what each may include, as Graphviz.

    draw_layout.py [OUTPUT.png]     (needs Graphviz's dot: apt-get install graphviz)

Without an argument it prints the dot text. Arrows that the table implies
through another folder are left out, so that the picture shows the layers.
"""
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_includes  # noqa: E402

# The programs each folder ends up in, for the picture's colours.
PROGRAMS = {
    "cli": "orvadel", "stamp": "orvadel", "listings": "orvadel", "desktop": "orvadel",
    "dialog": "orvadel-preferences", "month_view": "orvadel-preferences", "preferences": "orvadel-preferences", "widgets": "orvadel-preferences",
    "notifier": "orvadel-notify", "sound": "orvadel-sound.so", "places": "orvadel-places.so",
    "clipboard_server": "orvadel-selection-server",
}
COLOURS = {"orvadel": "#dbe8f6", "orvadel-preferences": "#f6e7d8", "orvadel-notify": "#e6f2df",
           "orvadel-sound.so": "#efe0f2", "orvadel-places.so": "#e0f0ee", "orvadel-selection-server": "#f2f0d5"}


def reachable(table, start):
    seen, todo = set(), list(table[start][0])
    while todo:
        folder = todo.pop()
        if folder in seen or folder not in table:
            continue
        seen.add(folder)
        todo.extend(table[folder][0])
    return seen


def dot_text(table):
    lines = ["digraph layout {", '  rankdir=TB; node [shape=box, style="rounded,filled", fontname="DejaVu Sans", '
             'fontsize=11, fillcolor="#eeeeee"]; edge [color="#555555"];']
    for folder, (_, libraries) in table.items():
        label = folder + "/" + ("\\n" + " ".join(sorted(libraries)) if libraries else "")
        colour = COLOURS.get(PROGRAMS.get(folder, ""), "#eeeeee")
        lines.append(f'  "{folder}" [label="{label}", fillcolor="{colour}"];')
    for folder, (folders, _) in table.items():
        implied = set().union(*(reachable(table, f) for f in folders)) if folders else set()
        for target in sorted(folders - implied):
            lines.append(f'  "{folder}" -> "{target}";')
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    table = check_includes.read_table(pathlib.Path(__file__).resolve().parent / "layout.txt")
    text = dot_text(table)
    if len(sys.argv) < 2:
        sys.stdout.write(text)
        return 0
    return subprocess.run(["dot", "-Tpng", "-Gdpi=80", "-o", sys.argv[1]], input=text.encode()).returncode


if __name__ == "__main__":
    sys.exit(main())
