# SPDX-License-Identifier: GPL-3.0-or-later
"""The lists as a terminal shows them, in every language the program ships.

    python3 terminal_e2e.py PROGRAM

On a pseudo-terminal of 80 columns (its size set with TIOCSWINSZ before the
program starts) no line is wider than the terminal, and the words are those
of the same list written to a pipe, in the same order: a line may only have
been broken between words. The pipe keeps one line a day, as scripts read it,
and is what a terminal wide enough shows. The Persian and Arabic month grids
are read as a bidirectional terminal reads them (GNU FriBidi's logical to
visual map): the header and every row run the same way, each day under its
weekday, Saturday on the right.
"""

import datetime
import fcntl
import os
import pty
import re
import struct
import subprocess
import sys
import tempfile
import termios
import unicodedata

PROGRAM = sys.argv[1]
HOME = tempfile.mkdtemp()
FAILED = []
DATE_LINE = re.compile(r"^\d{4}-\d{2}-\d{2}  ")

# The program's own language and every translation it ships.
LANGUAGES = ["C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "fa_IR.UTF-8", "ar_EG.UTF-8"]


def environment(language, extra=None):
    env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "COLUMNS")}
    env.update(HOME=HOME, XDG_CONFIG_HOME=os.path.join(HOME, "config"), XDG_CACHE_HOME=os.path.join(HOME, "cache"),
               LANG=language, TZ="Europe/London")
    env.pop("DISPLAY", None)
    env.update(extra or {})
    return env


def on_pipe(arguments, language, extra=None):
    done = subprocess.run([PROGRAM] + arguments, env=environment(language, extra), stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=60)
    return done.returncode, done.stdout.decode("utf-8")


def on_terminal(arguments, language, columns, extra=None):
    """The program's output on a pseudo-terminal `columns` wide (0: one that gives no width)."""
    pid, fd = pty.fork()
    if pid == 0:
        try:
            fcntl.ioctl(1, termios.TIOCSWINSZ, struct.pack("HHHH", 24 if columns else 0, columns, 0, 0))
            attributes = termios.tcgetattr(1)
            attributes[1] &= ~termios.ONLCR  # the program's own line ends
            termios.tcsetattr(1, termios.TCSANOW, attributes)
            os.execve(PROGRAM, [PROGRAM] + arguments, environment(language, extra))
        finally:
            os._exit(127)
    output = b""
    while True:
        try:
            chunk = os.read(fd, 65536)
        except OSError:  # EIO: the program has closed its end
            break
        if not chunk:
            break
        output += chunk
    os.close(fd)
    _, status = os.waitpid(pid, 0)
    # stderr shares the terminal: its lines begin with the program's name.
    lines = [line for line in output.decode("utf-8").split("\n") if not line.startswith("orvadel: ")]
    return os.waitstatus_to_exitcode(status), "\n".join(lines)


def cells(character):
    if unicodedata.category(character) in ("Mn", "Me", "Cf", "Cc"):
        return 0
    return 2 if unicodedata.east_asian_width(character) in ("W", "F") else 1


def width(line):
    return sum(cells(c) for c in line)


def words(text):
    """The words of `text`, leaving out the marks of direction, which a fold may add."""
    return "".join(c for c in text if unicodedata.category(c) != "Cf").split()


def check(name, expected, actual):
    if expected == actual:
        print(f"ok   - {name}")
    else:
        FAILED.append(name)
        print(f"FAIL - {name}\n       expected: {expected!r}\n       actual:   {actual!r}")


# name | arguments | whether 80 columns must fold it in every language
LISTS = [
    ("holy days with their hours", ["--holy-days", "183", "--place", "London"], True),
    ("feasts with their hours", ["--feasts", "183", "--place", "London"], False),
    ("the Fast", ["--fast", "183", "--place", "London"], False),
    ("holy days without a place", ["--holy-days", "221", "--calendar", "equinox"], False),
    ("today on a Holy Day", ["--today", "--at", "2026-05-24 10:00", "--place", "London"], False),
]

for language in LANGUAGES:
    for name, arguments, folds in LISTS:
        row = f"{language}, {name}"
        status, piped = on_pipe(arguments, language)
        check(f"{row}: status 0", 0, status)
        status, shown = on_terminal(arguments, language, 80)
        check(f"{row}, 80 columns: status 0", 0, status)
        check(f"{row}, 80 columns: no line wider", [],
              [line for line in shown.split("\n") if width(line) > 80])
        check(f"{row}, 80 columns: the pipe's words, whole and in order", words(piped), words(shown))
        check(f"{row}, 80 columns: each day begins a line of its own",
              [line[:10] for line in piped.split("\n") if DATE_LINE.match(line)],
              [line[:10] for line in shown.split("\n") if DATE_LINE.match(line)])
        if folds:
            check(f"{row}, 80 columns: the notes under the day", True,
                  len(shown.split("\n")) > len(piped.split("\n")))
        # A pipe ignores $COLUMNS and is what a wide terminal shows.
        check(f"{row}, pipe: one line a day whatever $COLUMNS says", piped,
              on_pipe(arguments, language, {"COLUMNS": "40"})[1])
        check(f"{row}, 1000 columns: the pipe's lines", piped, on_terminal(arguments, language, 1000)[1])

# A terminal that gives no width: $COLUMNS stands in.
status, shown = on_terminal(["--holy-days", "183", "--place", "London"], "C.UTF-8", 0, {"COLUMNS": "80"})
check("a terminal of no width, $COLUMNS=80: no line wider", [],
      [line for line in shown.split("\n") if width(line) > 80])
check("a terminal of no width, $COLUMNS=80: the notes under the day", "            work suspended",
      shown.split("\n")[4] if len(shown.split("\n")) > 4 else shown)
check("a terminal of no width, no $COLUMNS: one line a day", on_pipe(["--holy-days", "183", "--place", "London"],
                                                                    "C.UTF-8")[1],
      on_terminal(["--holy-days", "183", "--place", "London"], "C.UTF-8", 0)[1])


def visual_columns(line):
    """The base direction FriBidi gives `line`, and the terminal column each of its characters is shown in."""
    done = subprocess.run(["fribidi", "--nopad", "--nobreak", "--novisual", "--basedir", "--ltov"],
                          input=line.encode("utf-8"), stdout=subprocess.PIPE, check=True, timeout=20)
    base, ltov = done.stdout.decode().split("\n")[:2]
    to_visual = [int(v) for v in ltov.split()]
    at_visual = [0] * len(to_visual)
    for logical, visual in enumerate(to_visual):
        at_visual[visual] = logical
    column, columns = 0, [0] * len(to_visual)
    for logical in at_visual:
        columns[logical] = column
        column += cells(line[logical])
    return base.split(": ")[1], columns


def spans(line, pieces):
    """The columns [first, last] each of `pieces` (in logical order along `line`) is shown across."""
    direction, columns = visual_columns(line)
    found, start = [], 0
    for piece in pieces:
        at = line.index(piece, start)
        shown = [columns[i] for i in range(at, at + len(piece)) if cells(line[i])]
        found.append((min(shown), max(shown)))
        start = at + len(piece)
    return direction, found


WEEKDAYS = "Sat Sun Mon Tue Wed Thu Fri".split()
# Qawl 183 of the fixed calendar begins on a Monday and has a Holy Day on its 4th and 6th.
for language in ["fa_IR.UTF-8", "ar_EG.UTF-8"]:
    _, grid = on_pipe(["--month", "183-14", "--calendar", "fixed"], language)
    lines = grid.split("\n")
    header = lines[2]
    names = header.replace("\u200f", " ").split()
    check(f"{language} grid: seven weekday names", 7, len(names))
    direction, name_spans = spans(header, names)
    check(f"{language} grid: the header reads right to left", "R", direction)
    check(f"{language} grid: Saturday on the right, Friday on the left", True,
          all(name_spans[k][0] > name_spans[k + 1][1] for k in range(6)))
    misplaced = []
    for line in lines[3:]:
        if not line.strip():
            break
        days = re.findall(r"\d+ (\d\d)-(\d\d)", line)
        # The civil month and day, in 2026: the weekday each falls on, from Saturday.
        weekdays = [(datetime.date(2026, int(m), int(d)).weekday() + 2) % 7 for m, d in days]
        row_direction, day_spans = spans(line, [f"{m}-{d}" for m, d in days])
        if row_direction != direction:
            misplaced.append(f"{line.strip()}: base direction {row_direction}")
        for (m, d), k, (first, last) in zip(days, weekdays, day_spans):
            under = [j for j, (a, b) in enumerate(name_spans) if first <= b + 1 and a <= last + 1]
            if under != [k]:
                misplaced.append(f"{m}-{d} under {[WEEKDAYS[j] for j in under]}, not {WEEKDAYS[k]}")
    check(f"{language} grid: every row read the header's way, each day under its weekday", [], misplaced)
    check(f"{language} grid: a row of each week", 3, len([l for l in lines[3:6] if re.search(r"\d\d-\d\d", l)]))

print(f"{len(FAILED)} failed" if FAILED else "all passed")
sys.exit(1 if FAILED else 0)
