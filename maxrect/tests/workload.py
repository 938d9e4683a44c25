"""maxrect's bench workloads (bench/generate.py writes them, bench/run
times them): WORKLOADS, each (name, generator of the lines for a
random.Random and a size, full size, whether it is bound by its input),
the first named after the program; TINY, the input where starting the
process is the whole cost; COUNTED, inputs
whose instructions are counted by callgrind, not timed; LARGE, for
bench/run --parallel, (the workload it repeats, copies, options beyond
the plain ones, what bounds it on every core).  The compute-bound sizes
take the largest cases."""

import random

import limits


def maxrect(rng, cases):
    n = limits.maxrect.size[1]
    lines = []
    for _ in range(cases):
        lines.append("%d" % n)
        lines += [" ".join(str(rng.randint(-1000, 1000)) for _ in range(n))
                  for _ in range(n)]
    return lines


WORKLOADS = [("maxrect", maxrect, 10, False)]
TINY = "2\n1 -2\n3 4\n"
COUNTED = {"maxrect.one": lambda: maxrect(random.Random("maxrect.one"), 1)}
# A case spreads over lines, one row to a line; every matrix of the
# workload has the largest size, so no row reads as a case's first line.
LARGE = ("maxrect", 150, ["--regexp", "--recend", r"\n",
                          "--recstart", r"\d+\n"], "computing")
