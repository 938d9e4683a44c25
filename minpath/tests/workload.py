"""minpath's bench workloads (bench/generate.py writes them, bench/run
times them): WORKLOADS, each (name, generator of the lines for a
random.Random and a size, full size, whether it is bound by its input),
the first named after the program; TINY, the input where starting the
process is the whole cost; LARGE, for bench/run --parallel, (the workload
it repeats, copies, options beyond the plain ones, what bounds it on
every core).  The compute-bound size takes the largest cases."""

import limits


def minpath(rng, cases):
    m, n = limits.minpath.rows[1], limits.minpath.columns[1]
    lines = []
    for _ in range(cases):
        lines.append("%d %d" % (m, n))
        lines += [" ".join(str(rng.randint(-99999, 99999)) for _ in range(n))
                  for _ in range(m)]
    return lines


WORKLOADS = [("minpath", minpath, 3000, True)]
TINY = "2 3\n1 2 3\n3 2 1\n"
# A case spreads over lines, one row to a line; every matrix of the
# workload has the largest size, so no row reads as a case's first line
# and a split there is right without the page's rewrite by awk.
LARGE = ("minpath", 70, ["--regexp", "--recend", r"\n",
                         "--recstart", r"\d+ \d+\n"],
         "reading: the parts share the machine's memory bandwidth")
