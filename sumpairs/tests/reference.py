# The table computed from scratch.  k^2 = n(n+1)/2 means x^2 - 8k^2 = 1
# with x = 2n + 1, whose solutions grow as (x, k) -> (3x + 8k, x + 3k)
# from (3, 1); an exhaustive search over n confirms that the recurrence
# misses none among the smaller pairs.
import os
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
from math import isqrt

from harness import differential


def by_search(limit):
    return [(isqrt(t), n) for n in range(2, limit + 1)
            for t in [n * (n + 1) // 2] if isqrt(t) ** 2 == t]


def by_recurrence(count):
    pairs, x, k = [], 3, 1
    while len(pairs) < count:
        x, k = 3 * x + 8 * k, x + 3 * k
        pairs.append((k, (x - 1) // 2))
    return pairs


PAIRS = by_recurrence(10)
assert PAIRS[:7] == by_search(400000)
TABLE = "".join("%10d%10d\n" % p for p in PAIRS)


def make(rng):
    return "", TABLE


if __name__ == "__main__":
    # The answer is fixed: one run holds all there is to compare.
    differential(make, rounds=1)
