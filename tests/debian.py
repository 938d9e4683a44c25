#!/usr/bin/env python3
"""The Debian source package says what the CPack package says.

usage: debian.py SOURCE_DIR

packaging/debian/ copies a few things that are written once elsewhere:
the package's description, section, priority, suggestion and contact
from the CPack settings of the top CMakeLists.txt, and the copyright
holder and licence text from LICENSE.  Each copy must read as its
source.  (The changelog's version is held to project()'s by versions.py.)
"""

import os
import re
import sys

import harness


def cmake_setting(text, name):
    """The value of set(NAME ...) in the top CMakeLists.txt: a quoted
    string, a bracket argument, or one word."""
    found = re.search(r"^set\(%s\s+(?:\"([^\"]*)\"|\[=\[\n(.*?)\]=\]|(\S+?))\)"
                      % name, text, re.M | re.S)
    if not found:
        raise SystemExit("CMakeLists.txt: no set(%s ...)" % name)
    return next(g for g in found.groups() if g is not None)


def paragraphs(path):
    """The paragraphs of a deb822 file, each a dict of its fields, the
    continuation lines of a value joined to it by newlines."""
    found, name = [], None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if not line.strip():
                name = None
            elif line.startswith((" ", "\t")) and name:
                found[-1][name] += "\n" + line[1:]
            else:
                if name is None:
                    found.append({})
                name, value = line.split(":", 1)
                found[-1][name] = value.strip()
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: debian.py SOURCE_DIR")
    root = sys.argv[1]
    debian = os.path.join(root, "packaging", "debian")
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        top = f.read()
    passed = failed = 0

    def check(what, want, got):
        nonlocal passed, failed
        if want == got:
            passed += 1
            return
        failed += 1
        print("FAIL %s" % what)
        harness.report(what, want.encode() + b"\n", got.encode() + b"\n")

    control = {}
    for paragraph in paragraphs(os.path.join(debian, "control")):
        control.update(paragraph)
    long = cmake_setting(top, "CPACK_PACKAGE_DESCRIPTION").rstrip("\n")
    check("control: Description, as CPack's summary and description",
          cmake_setting(top, "CPACK_PACKAGE_DESCRIPTION_SUMMARY") + "\n" +
          "\n".join(line or "." for line in long.split("\n")),
          control.get("Description", ""))
    for field, name in (("Section", "CPACK_DEBIAN_PACKAGE_SECTION"),
                        ("Priority", "CPACK_DEBIAN_PACKAGE_PRIORITY"),
                        ("Suggests", "CPACK_DEBIAN_PACKAGE_SUGGESTS"),
                        ("Maintainer", "CPACK_PACKAGE_CONTACT")):
        check("control: %s, as CPack's" % field, cmake_setting(top, name),
              control.get(field, ""))
    with open(os.path.join(debian, "changelog"), encoding="utf-8") as f:
        signed = re.findall(r"^ -- (.*?)  ", f.read(), re.M)
    check("changelog: every entry signed by CPack's contact",
          "\n".join([cmake_setting(top, "CPACK_PACKAGE_CONTACT")] *
                    len(signed)) if signed else "an entry",
          "\n".join(signed))

    with open(os.path.join(root, "LICENSE"), encoding="utf-8") as f:
        licence = f.read().rstrip("\n").split("\n")
    holder = [line for line in licence if line.startswith("Copyright (c) ")]
    body = licence[licence.index(holder[0]) + 1:] if holder else []
    while body and not body[0]:
        body.pop(0)
    files, texts = {}, {}
    for paragraph in paragraphs(os.path.join(debian, "copyright")):
        if "Files" in paragraph:
            files[paragraph["Files"]] = paragraph
        elif "License" in paragraph:
            name, _, text = paragraph["License"].partition("\n")
            texts[name] = text
    everything = files.get("*", {})
    check("copyright: the holder of every file, as LICENSE's",
          holder[0][len("Copyright (c) "):] if holder else "",
          everything.get("Copyright", ""))
    check("copyright: every file's licence, Expat",
          "Expat", everything.get("License", ""))
    check("copyright: the Expat text, as LICENSE's",
          "\n".join(line or "." for line in body), texts.get("Expat", ""))
    harness.finish(passed, failed)


if __name__ == "__main__":
    main()
