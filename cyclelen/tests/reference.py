# The program against a reference that steps the map one value at a time
# with a 32-bit mask, on short ranges and single start values: small ones,
# ones near 2^31 and 2^32 (written as negative bounds), and ones next to
# the four start values that never reach 1.  The bounds come in either
# order, with signs, leading zeros and any white space between them.
import os
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
from harness import differential, spell

MASK = 0xFFFFFFFF
STUCK = (-1431655766, -477218589, 0, 1431655765)
LOW, HIGH = -2 ** 31, 2 ** 31 - 1


def length(a):
    n = 1
    while a != 1:
        a = (3 * a + 1) & MASK if a & 1 else a >> 1
        n += 1
    return n


def longest(lo, hi):
    return max(length(k & MASK) for k in range(lo, hi + 1))


def centre(rng):
    return rng.choice((
        lambda: rng.randrange(1, 2000),
        lambda: rng.randrange(1, 10 ** 6),
        lambda: rng.randrange(LOW, HIGH + 1),
        lambda: HIGH - rng.randrange(40),
        lambda: LOW + rng.randrange(40),
        lambda: -1 - rng.randrange(40),
        lambda: rng.choice(STUCK) + rng.choice((-1, 1)) * rng.randrange(1, 40),
    ))()


def pair(rng):
    """A range of up to 25 start values inside the bounds and clear of STUCK."""
    while True:
        lo = centre(rng)
        hi = lo + (0 if rng.random() < 0.3 else rng.randrange(25))
        if LOW <= lo and hi <= HIGH and not any(lo <= s <= hi for s in STUCK):
            return (lo, hi) if rng.random() < 0.5 else (hi, lo)


def gap(rng):
    return "".join(rng.choice(" \t\n\r\v\f") for _ in range(rng.randrange(1, 3)))


def make(rng):
    stdin, want = [], []
    for _ in range(rng.randrange(1, 6)):
        first, second = pair(rng)
        stdin += [spell(rng, first, 0.5), gap(rng), spell(rng, second, 0.5),
                  gap(rng)]
        want.append("%d %d %d\n" % (first, second,
                                    longest(min(first, second),
                                            max(first, second))))
    return "".join(stdin), "".join(want)


if __name__ == "__main__":
    differential(make, rounds=300)
