"""nthroot's bench workloads (bench/generate.py writes them, bench/run
times them): WORKLOADS, each (name, generator of the lines for a
random.Random and a size, full size, whether it is bound by its input),
the first named after the program; TINY, the input where starting the
process is the whole cost; LARGE, for bench/run --parallel, (the workload
it repeats, copies, options beyond the plain ones, what bounds it on
every core)."""


def nthroot(rng, cases):
    rows = []
    for _ in range(cases):
        n = rng.randint(1, 30)
        k = rng.randint(1, int(10 ** (60 / n)))
        rows.append("%d %d" % (n, k ** n))
    return rows


WORKLOADS = [("nthroot", nthroot, 500000, True)]
TINY = "2 16\n"
LARGE = ("nthroot", 50, [],
         "reading: the parts share the machine's memory bandwidth")
