# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every example of the README and the man page that shows its output,
as written, and compares what the program prints with what the page shows.

    python3 docs_examples.py SOURCE_DIR PROGRAM

The examples come in four forms:
  - a README table cell `orvadel ARGS` → `OUTPUT` (one line of output);
  - a README code block that begins with `$ COMMAND`, its output below;
  - a man page .EX block that begins with `$ COMMAND`, its output below;
  - the README's table of pattern tokens, whose last column renders the
    token on 21 March 2000.
A line "..." in a shown output stands for one or more lines left out. A
`$ COMMAND` with nothing below it must run with status 0 and, when its
output goes to a file, print nothing.
Each example is a named row (page and line); every row runs, then the failed
ones are listed. The program runs with fresh settings, no display and the
C.UTF-8 locale, as a reader on a console would try it.
"""

import os
import re
import subprocess
import sys
import tempfile

ARROW_CELL = re.compile(r"`(orvadel [^`]*)` → `([^`]*)`")


class Example:
    def __init__(self, where, command, shown):
        self.where = where
        self.command = command
        self.shown = shown  # list of lines, or None when no output is shown


def readme_examples(path):
    lines = open(path, encoding="utf-8").read().split("\n")
    examples = []
    in_block = False
    block = []
    block_start = 0
    in_tokens = False
    for number, line in enumerate(lines, start=1):
        if line.startswith("```"):
            if in_block and block and block[0].startswith("$ "):
                examples.append(Example(f"README.md:{block_start + 1}", block[0][2:], block[1:] or None))
            in_block = not in_block
            block, block_start = [], number
            continue
        if in_block:
            block.append(line)
            continue
        for command, shown in ARROW_CELL.findall(line):
            examples.append(Example(f"README.md:{number}", command, [shown]))
        # The table of pattern tokens, rendered on 21 March 2000.
        if line.startswith("| Token |") and "21 March 2000" in line:
            in_tokens = True
            continue
        if in_tokens:
            if not line.startswith("|"):
                in_tokens = False
                continue
            cells = [cell.strip() for cell in line.strip("|").split("|")]
            if set(cells[0]) <= {"-", " "}:
                continue
            tokens = re.findall(r"`([^`]+)`", cells[0])
            renders = re.findall(r"`([^`]+)`", cells[2])
            if len(renders) == 1:
                renders = renders * len(tokens)
            if len(tokens) != len(renders) or not tokens:
                examples.append(Example(f"README.md:{number}", "false  # a token row this test cannot read", []))
                continue
            for token, render in zip(tokens, renders):
                examples.append(Example(f"README.md:{number}",
                                        f"orvadel --print --date 2000-03-21 --pattern '{token}'", [render]))
    return examples


def roff_text(line):
    """The text a roff line shows, for the escapes the man page uses in examples."""
    line = line.replace("\\-", "-").replace("\\(aq", "'").replace("\\e", "\\")
    return line.replace("\\&", "")


def man_examples(path):
    lines = open(path, encoding="utf-8").read().split("\n")
    examples = []
    block = None
    for number, line in enumerate(lines, start=1):
        if line == ".EX":
            block, block_start = [], number
        elif line == ".EE":
            if block and block[0].startswith("$ "):
                examples.append(Example(f"docs/orvadel.1:{block_start + 1}", block[0][2:], block[1:] or None))
            block = None
        elif block is not None:
            block.append(roff_text(line))
    return examples


def matches(shown, printed):
    """True when the printed lines are the shown ones, a "..." line standing
    for one or more lines."""
    if not shown:
        return not printed
    if shown[0] == "...":
        rest = shown[1:]
        return any(matches(rest, printed[skip:]) for skip in range(1, len(printed) + 1))
    return bool(printed) and printed[0] == shown[0] and matches(shown[1:], printed[1:])


def run(example, program_dir, work):
    environment = {
        "PATH": program_dir + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": work,
        "XDG_CONFIG_HOME": os.path.join(work, "config"),
        "XDG_RUNTIME_DIR": work,
        "LC_ALL": "C.UTF-8",
        # The lists give hours wherever the zone has a city: an example
        # shows them only where it names its zone.
        "TZ": "UTC",
    }
    result = subprocess.run(["bash", "-c", example.command], cwd=work, env=environment,
                            capture_output=True, timeout=60)
    printed = result.stdout.decode("utf-8", "replace").split("\n")
    if printed and printed[-1] == "":
        printed.pop()
    problems = []
    if result.returncode != 0:
        problems.append(f"status {result.returncode}; stderr: {result.stderr.decode('utf-8', 'replace').strip()}")
    if example.shown is not None and not matches(example.shown, printed):
        problems.append("shown:\n    " + "\n    ".join(example.shown) + "\n  printed:\n    " + "\n    ".join(printed))
    if example.shown is None and ">" in example.command and printed:
        problems.append("printed on the terminal what the page sends to a file")
    return problems


def main():
    source_dir, program = sys.argv[1], sys.argv[2]
    program_dir = os.path.dirname(os.path.abspath(program))
    if os.path.basename(program) != "orvadel":
        sys.exit(f"the program must be called orvadel, as the pages call it: {program}")
    examples = readme_examples(os.path.join(source_dir, "README.md"))
    examples += man_examples(os.path.join(source_dir, "docs", "orvadel.1"))
    failed = 0
    for example in examples:
        with tempfile.TemporaryDirectory() as work:
            problems = run(example, program_dir, work)
        verdict = "FAIL" if problems else "ok"
        print(f"{verdict}  {example.where}  {example.command}")
        for problem in problems:
            print("  " + problem)
        failed += bool(problems)
    print(f"{len(examples) - failed} of {len(examples)} examples give the output shown")
    sys.exit(1 if failed or not examples else 0)


if __name__ == "__main__":
    main()
