#!/usr/bin/env python3
"""Write the benchmark workloads, the same bytes on every run.

usage: generate.py OUTDIR

Each program's workloads are in its own NAME/tests/workload.py, found by
the program's name in the one program list (tests/programs.py); a program
without one is left out here, and bench/run names it.  Each workload is a
file OUTDIR/WORKLOAD.in; its name starts with the program's name.  The
input-bound workloads also come at a tenth of their size (".tenth"), to
show that time grows linearly with the input and that peak memory does
not grow at all; every program also gets a tiny input, where starting the
process is the whole cost, and some inputs that are only counted.  The
list of workloads, with their program and case counts, goes to
OUTDIR/workloads.tsv.
"""

import os
import random
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)
sys.path.insert(0, os.path.join(ROOT, "tests"))
import programs  # noqa: E402  (found in tests/, as above)


def workloads(root):
    """The workload module of each program that has one, by name."""
    found = {}
    for name in programs.programs(root):
        module = programs.own(root, name, "workload.py")
        if module is not None:
            found[name] = module
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py OUTDIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    table = []

    def write(name, program, lines, cases):
        with open(os.path.join(out, name + ".in"), "w") as f:
            f.write("".join(line + "\n" for line in lines))
        if program:
            table.append((name, program, cases))

    found = workloads(ROOT)
    for program, module in found.items():
        per = getattr(module, "PER_UNIT", 1)
        for name, make, size, input_bound in module.WORKLOADS:
            sizes = [(name, size)]
            if input_bound:
                sizes.append((name + ".tenth", size // 10))
            for label, n in sizes:
                write(label, program, make(random.Random(label), n), n * per)
    for program, module in found.items():
        write(program + ".tiny", program, module.TINY.splitlines(), 1)
    for program, module in found.items():
        for name, make in getattr(module, "COUNTED", {}).items():
            if make is not None:
                write(name, None, make(), 0)
    with open(os.path.join(out, "workloads.tsv"), "w") as f:
        f.writelines("%s\t%s\t%d\n" % row for row in table)


if __name__ == "__main__":
    main()
