#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The folders' include rules: the tree keeps them, and a wrong include is named.

    layout_test.py SOURCE_DIR QT_HEADERS_DIR
"""
import pathlib
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(sys.argv[1])
QT_HEADERS = pathlib.Path(sys.argv[2])
sys.path.insert(0, str(SOURCE / "tools"))
import check_includes  # noqa: E402

TABLE = """\
calendar   astronomy  -
astronomy  -          -
system     calendar   QtCore
dialog     system     QtCore QtWidgets
"""

# A small tree in which each row plants one include: (name, file, line, the complaint or None).
PLANTED = [
    ("folder allowed", "system/clock.cpp", '#include "calendar/day.h"', None),
    ("own folder", "calendar/day.cpp", '#include "calendar/day.h"', None),
    ("standard library", "astronomy/sun.cpp", "#include <chrono>", None),
    ("library allowed", "dialog/window.cpp", "#include <QWidget>", None),
    ("folder up the stack", "calendar/day.cpp", '#include "system/clock.h"',
     "calendar/day.cpp:1: calendar/ may not include system/clock.h"),
    ("folder not listed", "astronomy/sun.cpp", '#include "calendar/day.h"',
     "astronomy/sun.cpp:1: astronomy/ may not include calendar/day.h"),
    ("Qt in plain C++", "calendar/day.h", "#include <QString>",
     "calendar/day.h:1: calendar/ may not use QtCore (<QString>)"),
    ("widgets below the window", "system/clock.cpp", "#include <QtWidgets/QLabel>",
     "system/clock.cpp:1: system/ may not use QtWidgets (<QtWidgets/QLabel>)"),
]


class Layout(unittest.TestCase):
    def test_the_tree_keeps_its_rules(self):
        table = check_includes.read_table(SOURCE / "tools" / "layout.txt")
        self.assertEqual(check_includes.problems(SOURCE, table, QT_HEADERS), [])

    def test_every_planted_include_is_judged(self):
        for name, path, line, complaint in PLANTED:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                root = pathlib.Path(root)
                for folder in ("calendar", "astronomy", "system", "dialog"):
                    (root / folder).mkdir()
                (root / path).write_text(line + "\n", encoding="utf-8")
                (root / "layout.txt").write_text(TABLE, encoding="utf-8")
                table = check_includes.read_table(root / "layout.txt")
                found = check_includes.problems(root, table, QT_HEADERS)
                self.assertEqual(found, [complaint] if complaint else [])

    def test_a_folder_the_table_does_not_name_is_reported(self):
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            (root / "calendar").mkdir()
            (root / "calendar" / "day.h").write_text("\n", encoding="utf-8")
            (root / "gadgets").mkdir()
            (root / "gadgets" / "thing.cpp").write_text("\n", encoding="utf-8")
            (root / "layout.txt").write_text("calendar - -\n", encoding="utf-8")
            found = check_includes.problems(root, check_includes.read_table(root / "layout.txt"), QT_HEADERS)
            self.assertEqual(found, ["gadgets/: a source folder that tools/layout.txt does not name"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
