"""factexp's bench workloads (bench/generate.py writes them, bench/run
times them): WORKLOADS, each (name, generator of the lines for a
random.Random and a size, full size, whether it is bound by its input),
the first named after the program; TINY, the input where starting the
process is the whole cost; PER_UNIT, the cases in a unit of
size; LARGE, for bench/run --parallel, (the workload it repeats, copies,
options beyond the plain ones, what bounds it on every core)."""

import limits


def factexp(rng, rounds):
    return [" ".join(str(n) for n in range(1, limits.factexp.n[1] + 1))
            for _ in range(rounds)] + ["0"]


WORKLOADS = [("factexp", factexp, 3000, True)]
# A round answers every value of n.
PER_UNIT = limits.factexp.n[1]
TINY = "5 0\n"
LARGE = ("factexp", 100, [],
         "writing: 18 bytes out a byte in, which parallel alone copies "
         "from the parts")
