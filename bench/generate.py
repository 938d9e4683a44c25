#!/usr/bin/env python3
"""Write the benchmark workloads, the same bytes on every run.

usage: generate.py OUTDIR

Each workload is a file OUTDIR/WORKLOAD.in; its name starts with the
program's name.  The input-bound workloads also come at a tenth of their
size (".tenth"), to show that time grows linearly with the input and that
peak memory does not grow at all; every program also gets a tiny input,
where starting the process is the whole cost.  The list of workloads,
with their case counts, goes to OUTDIR/workloads.tsv.
"""

import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, "tests"))
import limits  # noqa: E402  (found in tests/, as above)


def matrices(rng, cases, header, rows, columns, low, high):
    lines = []
    for _ in range(cases):
        lines.append(header)
        lines += [" ".join(str(rng.randint(low, high)) for _ in range(columns))
                  for _ in range(rows)]
    return lines


# The compute-bound workloads take the largest cases, or every count.
def minpath(rng, cases):
    m, n = limits.minpath.rows[1], limits.minpath.columns[1]
    return matrices(rng, cases, "%d %d" % (m, n), m, n, -99999, 99999)


def maxrect(rng, cases):
    n = limits.maxrect.size[1]
    return matrices(rng, cases, "%d" % n, n, n, -1000, 1000)


def elimstep(rng, rounds):
    lo, hi = limits.elimstep.count
    return [str(n) for _ in range(rounds) for n in range(lo, hi + 1)] + ["0"]


def factexp(rng, rounds):
    return [" ".join(str(n) for n in range(1, limits.factexp.n[1] + 1))
            for _ in range(rounds)] + ["0"]


def binsort(rng, cases):
    return [" ".join(str(rng.randrange(2 ** 31)) for _ in range(9))
            for _ in range(cases)]


def cyclelen_ranges(rng, cases):
    rows = []
    for _ in range(cases):
        low = rng.randint(1, 999900)
        rows.append("%d %d" % (low, low + rng.randint(0, 99)))
    return rows


def nthroot(rng, cases):
    rows = []
    for _ in range(cases):
        n = rng.randint(1, 30)
        k = rng.randint(1, int(10 ** (60 / n)))
        rows.append("%d %d" % (n, k ** n))
    return rows


# name, generator, full size, whether it is bound by its input
WORKLOADS = [
    ("minpath", minpath, 3000, True),
    ("maxrect", maxrect, 10, False),
    ("elimstep", elimstep, 3, False),
    ("factexp", factexp, 3000, True),
    ("binsort", binsort, 500000, True),
    ("cyclelen", lambda rng, n: ["1 999999"], 1, False),
    ("cyclelen.ranges", cyclelen_ranges, 20000, True),
    ("nthroot", nthroot, 500000, True),
]

# Per round, elimstep answers every count and factexp every value of n.
CASES_PER_UNIT = {
    "elimstep": limits.elimstep.count[1] - limits.elimstep.count[0] + 1,
    "factexp": limits.factexp.n[1],
}

# Inputs whose instructions are counted, not timed.
COUNTED = {
    "maxrect.one": lambda: maxrect(random.Random("maxrect.one"), 1),
    "elimstep.84": lambda: ["84 100 0"],
}

TINY = {
    "minpath": "2 3\n1 2 3\n3 2 1\n",
    "maxrect": "2\n1 -2\n3 4\n",
    "elimstep": "17 0\n",
    "factexp": "5 0\n",
    "binsort": "1 2 3 4 5 6 7 8 9\n",
    "cyclelen": "1 10\n",
    "nthroot": "2 16\n",
    "uglynum": "",
    "sumpairs": "",
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py OUTDIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    table = []

    def write(name, program, lines, cases):
        with open(os.path.join(out, name + ".in"), "w") as f:
            f.write("".join(line + "\n" for line in lines))
        table.append((name, program, cases))

    for name, make, size, input_bound in WORKLOADS:
        program = name.split(".")[0]
        per = CASES_PER_UNIT.get(program, 1)
        sizes = [(name, size)]
        if input_bound:
            sizes.append((name + ".tenth", size // 10))
        for label, n in sizes:
            write(label, program, make(random.Random(label), n), n * per)
    for program, text in TINY.items():
        write(program + ".tiny", program, text.splitlines(), 1)
    for name, make in COUNTED.items():
        with open(os.path.join(out, name + ".in"), "w") as f:
            f.write("".join(line + "\n" for line in make()))
    with open(os.path.join(out, "workloads.tsv"), "w") as f:
        f.writelines("%s\t%s\t%d\n" % row for row in table)


if __name__ == "__main__":
    main()
