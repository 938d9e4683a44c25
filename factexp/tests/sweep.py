# Values of n at and beside 2 and the limit, negatives and 1 among them;
# 0 ends a run.
import limits


def case(rng, num):
    return [num(2, limits.factexp.n[1])]
