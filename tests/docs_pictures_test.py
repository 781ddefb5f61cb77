# SPDX-License-Identifier: GPL-3.0-or-later
"""The pictures of the README and of the AppStream data against the files in
docs/: every picture the README shows is there and is a PNG, every picture in
docs/ is shown, and every AppStream screenshot has a caption and names a
picture of docs/ at the size it gives.

    python3 docs_pictures_test.py SOURCE_DIR

Each finding is one line; the test fails when there is any.
"""

import os
import re
import struct
import sys
import xml.etree.ElementTree as ElementTree

PICTURE = re.compile(r"!\[([^\]]*)\]\(([^)\s]+)\)")
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(path):
    """(width, height) from the PNG's header, or None when it is not a PNG."""
    with open(path, "rb") as picture:
        head = picture.read(24)
    if len(head) < 24 or head[:8] != PNG_SIGNATURE or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def readme_findings(source, shown):
    findings = []
    text = open(os.path.join(source, "README.md"), encoding="utf-8").read()
    for number, line in enumerate(text.split("\n"), start=1):
        for words, target in PICTURE.findall(line):
            where = f"README.md:{number}"
            path = os.path.join(source, target)
            if not words.strip():
                findings.append(f"{where}: the picture {target} has no words for those who cannot see it")
            if not os.path.isfile(path):
                findings.append(f"{where}: the picture {target} is not there")
            elif png_size(path) is None:
                findings.append(f"{where}: {target} is not a PNG")
            shown.add(os.path.normpath(target))
    return findings


def unshown_findings(source, shown):
    docs = os.path.join(source, "docs")
    return [f"docs/{name}: a picture the README does not show"
            for name in sorted(os.listdir(docs))
            if name.endswith(".png") and os.path.normpath(f"docs/{name}") not in shown]


def appstream_findings(source):
    findings = []
    path = os.path.join(source, "data", "org.orvadel.Orvadel.metainfo.xml")
    screenshots = ElementTree.parse(path).getroot().findall("./screenshots/screenshot")
    if not screenshots:
        findings.append("metainfo: no screenshots")
    for number, screenshot in enumerate(screenshots, start=1):
        where = f"metainfo screenshot {number}"
        caption = screenshot.findtext("caption", "").strip()
        if not caption:
            findings.append(f"{where}: no caption")
        images = screenshot.findall("image")
        if not images:
            findings.append(f"{where}: no image")
        for image in images:
            url = (image.text or "").strip()
            name = url.rsplit("/", 1)[-1]
            picture = os.path.join(source, "docs", name)
            if not url.startswith("https://"):
                findings.append(f"{where}: {url!r} is not an https address")
            if not os.path.isfile(picture):
                findings.append(f"{where}: {url} names no picture of docs/")
                continue
            size = png_size(picture)
            given = (int(image.get("width", "0")), int(image.get("height", "0")))
            if size != given:
                findings.append(f"{where}: docs/{name} is {size[0]}x{size[1]}, the metainfo says "
                                f"{given[0]}x{given[1]}" if size else f"{where}: docs/{name} is not a PNG")
    return findings


def main():
    source = sys.argv[1]
    shown = set()
    findings = readme_findings(source, shown)
    findings += unshown_findings(source, shown)
    findings += appstream_findings(source)
    for finding in findings:
        print(finding)
    if findings:
        print(f"{len(findings)} findings")
        return 1
    print("the pictures of the README and the AppStream data are all there")
    return 0


if __name__ == "__main__":
    sys.exit(main())
