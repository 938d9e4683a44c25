"""elimstep's bench workloads (bench/generate.py writes them, bench/run
times them): WORKLOADS, each (name, generator of the lines for a
random.Random and a size, full size, whether it is bound by its input),
the first named after the program; TINY, the input where starting the
process is the whole cost; PER_UNIT, the cases in a unit of
size; COUNTED, inputs whose instructions are counted by callgrind, not
timed; LARGE, for bench/run --parallel, (the workload it repeats, copies,
options beyond the plain ones, what bounds it on every core)."""

import limits

LO, HI = limits.elimstep.count


def elimstep(rng, rounds):
    return [str(n) for _ in range(rounds) for n in range(LO, HI + 1)] + ["0"]


WORKLOADS = [("elimstep", elimstep, 3, False)]
# A round answers every count.
PER_UNIT = HI - LO + 1
TINY = "17 0\n"
COUNTED = {"elimstep.84": lambda: ["84 100 0"]}
LARGE = ("elimstep", 120, [], "computing")
