#!/usr/bin/env python3
"""The tests of the last run that were skipped or ran thinner, with why.

usage: skipped.py RESULTS...

Each RESULTS is a JUnit file that a test preset of the build writes
(`output.outputJUnitFile`: tests.xml, and memcheck.xml for the memcheck
preset); one that does not exist is passed over.  A workflow's last step
builds the `skipped` target, which runs this after the tests, so that the
skips, which CTest itself names without their reasons, are told with them
in one short block at the end: each skipped test with the reason that it
printed (harness.skip), and each test that passed but ran thinner than it
could (harness.thin).  README.md names the package that turns each into a
full run.  It always exits 0: the tests' own status is CTest's to give.
"""

import os
import sys
import xml.etree.ElementTree as ET


def reason(out, prefix):
    """The reason that a test printed after prefix, or None."""
    for line in out.splitlines():
        if line.lower().startswith(prefix):
            return line[len(prefix):].strip()
    return None


def findings(path):
    """(test, what, reason) for each test of the JUnit file at path that was
    skipped or ran thinner."""
    found = []
    for case in ET.parse(path).getroot().iter("testcase"):
        name = case.get("name")
        out = case.findtext("system-out") or ""
        if case.find("skipped") is not None:
            why = reason(out, "skipped:")
            if why is None:
                lines = [line for line in out.splitlines() if line.strip()]
                why = lines[-1].strip() if lines else "it gave no reason"
            found.append((name, "skipped", why))
        else:
            why = reason(out, "thinner:")
            if why is not None:
                found.append((name, "thinner", why))
    return found


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: skipped.py RESULTS...")
    found, read = [], 0
    for path in sys.argv[1:]:
        if os.path.exists(path):
            read += 1
            found += findings(path)
    if not read:
        print("no test results to read: run the tests first")
    elif not found:
        print("Every test ran, in full.")
    else:
        print("Skipped, or run thinner than they could, and why "
              "(README.md names the packages that run them in full):")
        for name, what, why in found:
            print("  %s (%s): %s" % (name, what, why))


if __name__ == "__main__":
    main()
