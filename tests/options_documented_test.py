#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every option --help lists is completed by bash and has its entry in the
man page, and neither names an option the program no longer has.

Usage: options_documented_test.py ORVADEL COMPLETION MAN_PAGE
"""
import os
import re
import subprocess
import sys


def options_of_help(program):
    """The long options of --help's "Options:" section, with their short forms."""
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    text = subprocess.run([program, "--help"], env=env, capture_output=True, text=True, check=True).stdout
    section = text.split("\nOptions:\n", 1)[1].split("\n\n", 1)[0]
    options = {}
    for line in section.splitlines():
        # "  -p, --print ..." or "      --at 'YYYY-MM-DD HH:MM' ..."; a help on its own line is indented further.
        match = re.match(r"^  (?:-(\w), |    )--([a-z][a-z-]*)", line)
        if match:
            options["--" + match.group(2)] = "-" + match.group(1) if match.group(1) else None
    return options


def options_of_completion(completion):
    """What the completion offers after a bare "--"."""
    script = 'source "$1"; COMP_WORDS=(orvadel --); COMP_CWORD=1; _orvadel; printf "%s\\n" "${COMPREPLY[@]}"'
    result = subprocess.run(["bash", "--norc", "--noprofile", "-c", script, "_", completion],
                            capture_output=True, text=True, check=True)
    return set(result.stdout.split())


def options_of_man_page(man_page):
    """The options named in the tags of the man page's tagged paragraphs, and their short forms."""
    lines = open(man_page, encoding="utf-8").read().splitlines()
    tags = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line.startswith(".TP")]
    long_names, short_names = set(), set()
    for tag in tags:
        plain = tag.replace("\\-", "-")
        long_names.update(re.findall(r"(?<![\w-])(--[a-z][a-z-]*)", plain))
        short_names.update(re.findall(r"(?<![\w-])(-[A-Za-z])(?![\w-])", plain))
    return long_names, short_names


def main():
    program, completion, man_page = sys.argv[1:4]
    failures = []
    helped = options_of_help(program)
    if len(helped) < 10:
        failures.append(f"--help lists only {sorted(helped)}: its options section was not read")

    completed = options_of_completion(completion)
    for name in sorted(set(helped) - completed):
        failures.append(f"{completion}: {name} is not completed")
    for name in sorted(completed - set(helped)):
        failures.append(f"{completion}: completes {name}, which --help does not list")

    documented, short_documented = options_of_man_page(man_page)
    for name in sorted(set(helped) - documented):
        failures.append(f"{man_page}: {name} has no entry")
    for name in sorted(documented - set(helped)):
        failures.append(f"{man_page}: has an entry for {name}, which --help does not list")
    for name, short in sorted(helped.items()):
        if short and short not in short_documented:
            failures.append(f"{man_page}: the entry of {name} does not name {short}")

    for failure in failures:
        print(failure)
    print(f"{len(helped)} options checked against the completion and the man page")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
