# The line computed from scratch: merge the multiples of 2, 3 and 5 of
# the ugly numbers found so far.
import os
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
from harness import differential


def ugly(count):
    found, i2, i3, i5 = [1], 0, 0, 0
    while len(found) < count:
        nxt = min(2 * found[i2], 3 * found[i3], 5 * found[i5])
        found.append(nxt)
        i2 += 2 * found[i2] == nxt
        i3 += 3 * found[i3] == nxt
        i5 += 5 * found[i5] == nxt
    return found[-1]


LINE = "The 1500'th ugly number is %d.\n" % ugly(1500)


def make(rng):
    return "", LINE


if __name__ == "__main__":
    # The answer is fixed: one run holds all there is to compare.
    differential(make, rounds=1)
