#!/usr/bin/env python3
"""Every manual page names the suite's programs as the build lists them.

usage: pages.py SOURCE_DIR

The programs are those of the top CMakeLists.txt (tests/programs.py).  A
program's page ends in SEE ALSO with every other program, in alphabetical
order, then numfilters(7); numfilters(7) lists every program under
DESCRIPTION (a .TP paragraph each) in the build's order, and every one in
its SEE ALSO.
"""

import os
import sys

import harness
import manpage
import programs


def see_also(names):
    refs = [".BR %s (%s)" % name for name in names]
    return [r + "," for r in refs[:-1]] + refs[-1:]


def check(what, want, got):
    if want == got:
        return True
    print("FAIL %s" % what)
    harness.report("the lines", "\n".join(want).encode() + b"\n",
                   "\n".join(got).encode() + b"\n")
    return False


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: pages.py SOURCE_DIR")
    root = sys.argv[1]
    names = programs.programs(root)
    passed = failed = 0

    def count(ok):
        nonlocal passed, failed
        passed, failed = passed + ok, failed + (not ok)

    for name in names:
        page = os.path.join(root, name, name + ".1")
        if not os.path.exists(page):
            print("FAIL %s: no manual page" % page)
            count(False)
            continue
        with open(page, encoding="utf-8") as f:
            text = f.read()
        others = [(n, "1") for n in sorted(names) if n != name]
        count(check("%s/%s.1: SEE ALSO" % (name, name),
                    see_also(others + [("numfilters", "7")]),
                    manpage.section(text, ".SH SEE ALSO")))
    with open(os.path.join(root, "doc", "numfilters.7"),
              encoding="utf-8") as f:
        text = f.read()
    count(check("doc/numfilters.7: SEE ALSO",
                see_also([(n, "1") for n in sorted(names)]),
                manpage.section(text, ".SH SEE ALSO")))
    lines = manpage.section(text, ".SH DESCRIPTION")
    described = [line for before, line in zip(lines, lines[1:])
                 if before == ".TP" and line.endswith(" (1)")]
    count(check("doc/numfilters.7: the programs under DESCRIPTION "
                "(a .TP paragraph each)",
                [".BR %s (1)" % n for n in names], described))
    harness.finish(passed, failed)


if __name__ == "__main__":
    main()
