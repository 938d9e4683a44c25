"""cyclelen's bench workloads (bench/generate.py writes them, bench/run
times them): WORKLOADS, each (name, generator of the lines for a
random.Random and a size, full size, whether it is bound by its input),
the first named after the program; TINY, the input where starting the
process is the whole cost; COUNTED, inputs
whose instructions are counted by callgrind, not timed (here its main
workload, which is timed too); LARGE, for bench/run --parallel, (the
workload it repeats, copies, options beyond the plain ones, what bounds
it on every core)."""


def ranges(rng, cases):
    rows = []
    for _ in range(cases):
        low = rng.randint(1, 999900)
        rows.append("%d %d" % (low, low + rng.randint(0, 99)))
    return rows


WORKLOADS = [
    ("cyclelen", lambda rng, n: ["1 999999"], 1, False),
    ("cyclelen.ranges", ranges, 20000, True),
]
TINY = "1 10\n"
COUNTED = {"cyclelen": None}
LARGE = ("cyclelen.ranges", 50, [], "computing")
