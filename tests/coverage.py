#!/usr/bin/env python3
"""Line and branch coverage of each program, from gcov's counts.

usage: coverage.py zero BUILD_DIR
       coverage.py report SOURCE_DIR BUILD_DIR

zero removes the counts (the .gcda files) under BUILD_DIR, so that a run of
the tests starts from nothing; report has gcovr read them and prints, for
each program of the build (tests/programs.py), the lines and the branches
that the tests took, as counts and percentages.  Branches that only an
exception could take, and those the compiler proved unreachable, are left
out.  No figure is judged against a threshold.
"""

import json
import os
import shutil
import subprocess
import sys

import programs


def zero(build):
    for top, _, files in os.walk(build):
        for name in files:
            if name.endswith(".gcda"):
                os.remove(os.path.join(top, name))


def percent(done, total):
    return "%5.1f%%" % (100 * done / total) if total else "     -"


def report(source, build):
    if not shutil.which("gcovr"):
        sys.exit("coverage: gcovr is not installed (Debian's package gcovr)")
    p = subprocess.run(["gcovr", "--root", source, "--json-summary",
                        "--exclude-throw-branches",
                        "--exclude-unreachable-branches", build],
                       stdout=subprocess.PIPE, text=True, check=True)
    files = {f["filename"]: f for f in json.loads(p.stdout)["files"]}
    print("%-10s %-23s %s" % ("program", "lines", "branches"))
    for name in programs.programs(source):
        f = files.get("%s/%s.cpp" % (name, name))
        if f is None:
            print("%-10s no counts: did its tests run?" % name)
            continue
        print("%-10s %7d of %5d %s %7d of %5d %s" % (
            name, f["line_covered"], f["line_total"],
            percent(f["line_covered"], f["line_total"]),
            f["branch_covered"], f["branch_total"],
            percent(f["branch_covered"], f["branch_total"])))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "zero":
        zero(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "report":
        report(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__.split("\n\n")[1])


if __name__ == "__main__":
    main()
