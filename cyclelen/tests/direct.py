# The program's alg, which takes a run of halvings at once by the trailing
# zero bits, against alg as it is first written down (the reference's
# length()): one step at a time,
# 3a + 1 of an odd a modulo 2^32 and an unsigned halving of an even one.
# Each start value is asked alone, as the pair "k k", so that every answer
# is one cycle length and no longer one hides a wrong one: seeded random
# start values over all 32 bits, and the edge values, where a run of
# halvings is long, where 3a + 1 wraps, and next to the start values that
# never reach 1.
import os
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
import harness
from reference import length

# As unsigned 32-bit values; those from 2^31 on are written as negative
# bounds.
STUCK = (0, 1431655765, 2863311530, 3817748707)
STARTS = 200000  # random start values beside the edges
EDGES = [1, 2, 3, 4, 5, 7, 22, 27, 97, 871, 6171, 77031, 159487, 376831,
         837799, 2**31 - 1, 2**31, 2**31 + 1, 2**32 - 1, 2**32 - 2,
         3586423035, 1431655764, 1431655766, 1431655767, 2863311529,
         2863311531, 3817748706, 3817748708, 1431655765 * 2 + 1,
         *(2**k for k in range(1, 32)), *(2**k + 1 for k in range(1, 32)),
         *(2**k - 1 for k in range(2, 33))]


def bound(a):
    return a - 2**32 if a >= 2**31 else a


def make(rng):
    starts = EDGES + [rng.randrange(1, 2**32) for _ in range(STARTS)]
    starts = [a for a in starts if a not in STUCK]
    return ("".join("%d %d\n" % (bound(a), bound(a)) for a in starts),
            "".join("%d %d %d\n" % (bound(a), bound(a), length(a))
                    for a in starts))


if __name__ == "__main__":
    harness.differential(
        make, rounds=1,
        description="Hold EXE's alg to the one-step-at-a-time one.")
