#!/usr/bin/env python3
"""Every program is where the one program list says, and nothing else
counts them.

usage: listed.py SOURCE_DIR

The list is the add_subdirectory lines of the top CMakeLists.txt
(tests/programs.py).  Each failure names the file to edit:

- a directory with a program's source, NAME/NAME.cpp, that the list
  lacks (CMakeLists.txt);
- a program that the README's table under "The programs" lacks, or has
  out of the list's order (README.md);
- a reading program without its inputs and cases for the parallel test
  (NAME/tests/split.py), or without a word on how its input splits
  (doc/numfilters.7; tests/parallel.py gives both checks);
- a program without its bench workloads (NAME/tests/workload.py), a
  reading one whose workloads give bench/run --parallel nothing to time
  (LARGE), and a mode of bench/run that neither measures a program nor
  names it as left out (bench/run --plan);
- a number of programs written out in prose (a number word before
  "programs", or "all" and the number) in the documents and comments
  that a new program would leave stale: such text says "the programs" or
  "those that read input".

numfilters(7)'s list and every page's SEE ALSO are the pages test's.
"""

import os
import re
import subprocess
import sys

import harness
import parallel
import programs

# The counts that would go stale: a number word, then what it counts, or
# "all" or "the" before one that is followed by "that" or "programs".
NUMBERS = ("two three four five six seven eight nine ten eleven twelve "
           "thirteen fourteen fifteen sixteen twenty").split()
WORD = r"\b(?:%s)\b" % "|".join(NUMBERS)
COUNTS = re.compile(
    r"(?i)(?:%s(?=\s+(?:small|programs|reading|batch|of them (?:are|read)"
    r"|only|that read|read (?:input|nothing|cases)|are batch|share)\b)"
    r"|\b(?:all|the)\s+%s(?=[,.]|\s+(?:that|programs|only)\b))"
    % (WORD, WORD))
# Where a count of programs would stand: the documents and the code's
# comments (NEWS.md tells of past releases as they were).
PROSE = ["README.md", "HACKING.md", "CMakeLists.txt", "doc/numfilters.7",
         "packaging/debian/control", "bench/run", "bench/README.md",
         "fuzz/run", ".ci/run"]


def prose(root, names):
    found = [p for p in PROSE if os.path.exists(os.path.join(root, p))]
    found += sorted(os.path.join("tests", f)
                    for f in os.listdir(os.path.join(root, "tests"))
                    if f.endswith(".py"))
    found += [os.path.join(name, "CMakeLists.txt") for name in names]
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: listed.py SOURCE_DIR")
    root = sys.argv[1]
    names = programs.programs(root)
    faults = []

    for name in programs.sources(root):
        if name not in names:
            faults.append("%s/%s.cpp is not in the program list: add "
                          "add_subdirectory(%s) to CMakeLists.txt"
                          % (name, name, name))

    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    table = re.search(r"^## The programs\n(.*?)^## ", readme, re.M | re.S)
    rows = re.findall(r"^\| `(\w+)` \|", table.group(1) if table else "",
                      re.M)
    for name in names:
        if name not in rows:
            faults.append("README.md: the table under \"The programs\" has "
                          "no row for %s" % name)
    if [r for r in rows if r in names] != [n for n in names if n in rows]:
        faults.append("README.md: the table under \"The programs\" is not "
                      "in the order of the list: %s" % " ".join(rows))
    for row in rows:
        if row not in names:
            faults.append("README.md: the table under \"The programs\" has "
                          "%s, which the list lacks" % row)

    faults += parallel.gathered(root)[2]

    for name in names:
        where = os.path.join(name, "tests", "workload.py")
        module = programs.own(root, name, "workload.py")
        if module is None:
            faults.append("%s has no %s: bench/run cannot measure it"
                          % (name, where))
        elif programs.reads(root, name) and not (
                getattr(module, "WORKLOADS", None)
                and hasattr(module, "LARGE")):
            faults.append("%s reads input and %s gives %s" % (
                name, where, "no LARGE for bench/run --parallel"
                if getattr(module, "WORKLOADS", None) else "no WORKLOADS"))
    plan = subprocess.run(
        [sys.executable, os.path.join(root, "bench", "run"), "--plan"],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
        timeout=harness.TIMEOUT)
    if plan.returncode != 0:
        faults.append("bench/run --plan ended with status %d: %s"
                      % (plan.returncode, plan.stderr[-300:]))
    said = {}
    for line in plan.stdout.splitlines():
        mode, _, rest = line.partition(": ")
        words = rest.split()
        if rest.startswith("measures"):
            said.setdefault(mode, set()).update(words[1:])
        elif words:
            said.setdefault(mode, set()).add(words[0])
    for mode in ("plain", "parallel", "against"):
        for name in names:
            if name not in said.get(mode, set()):
                faults.append("bench/run (%s) leaves %s out without saying "
                              "so: see plan() in bench/run"
                              % ({"plain": "against the plain versions",
                                  "parallel": "--parallel",
                                  "against": "--against"}[mode], name))

    for path in prose(root, names):
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = f.read()
        for m in COUNTS.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            faults.append("%s:%d: %r counts the programs, which goes stale "
                          "when one is added: say \"the programs\" or "
                          "\"those that read input\"" % (path, line,
                                                         m.group(0)))

    for fault in faults:
        print("FAIL " + fault)
    if not faults:
        print("every one of %d programs is listed where it must be"
              % len(names))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
