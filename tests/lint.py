#!/usr/bin/env python3
"""Every manual page of the suite passes mandoc's lint with every warning.

usage: lint.py SOURCE_DIR

The pages are each program's NAME/NAME.1 (tests/programs.py) and
doc/numfilters.7; mandoc -T lint -W all must say nothing of them and exit
0.  Skipped where mandoc is missing (harness.skip).
"""

import os
import shutil
import subprocess
import sys

import harness
import programs

def main():
    if len(sys.argv) != 2:
        sys.exit("usage: lint.py SOURCE_DIR")
    root = sys.argv[1]
    if not shutil.which("mandoc"):
        harness.skip("pages.lint", "mandoc is not installed")
    pages = [os.path.join(root, name, name + ".1")
             for name in programs.programs(root)]
    pages.append(os.path.join(root, "doc", "numfilters.7"))
    passed = failed = 0
    for page in pages:
        p = subprocess.run(["mandoc", "-T", "lint", "-W", "all", page],
                           stdin=subprocess.DEVNULL, capture_output=True)
        if p.returncode == 0 and not p.stdout and not p.stderr:
            passed += 1
            continue
        failed += 1
        print("FAIL %s: mandoc status %d" % (os.path.basename(page),
                                              p.returncode))
        sys.stdout.write((p.stdout + p.stderr).decode("utf-8", "replace"))
    harness.finish(passed, failed)


if __name__ == "__main__":
    main()
