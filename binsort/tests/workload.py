"""binsort's bench workloads (bench/generate.py writes them, bench/run
times them): WORKLOADS, each (name, generator of the lines for a
random.Random and a size, full size, whether it is bound by its input),
the first named after the program; TINY, the input where starting the
process is the whole cost; LARGE, for bench/run --parallel, (the workload
it repeats, copies, options beyond the plain ones, what bounds it on
every core)."""


def binsort(rng, cases):
    return [" ".join(str(rng.randrange(2 ** 31)) for _ in range(9))
            for _ in range(cases)]


WORKLOADS = [("binsort", binsort, 500000, True)]
TINY = "1 2 3 4 5 6 7 8 9\n"
LARGE = ("binsort", 60, [],
         "reading: the parts share the machine's memory bandwidth")
