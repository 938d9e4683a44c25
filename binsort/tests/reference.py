# Against a reference that tries every way of giving the kinds B, G and C
# to bins 0, 1 and 2 in exact integers and takes the cheapest, the first
# name in alphabetical order among equal costs.  Counts are drawn small
# (ties everywhere), near 2^31, and with a minus sign (read as 2^32 less
# the magnitude), and written with varied white space.
import os
import sys
from itertools import permutations

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
from harness import differential, spell


def answer(counts):
    """counts: nine ints in input order, bin by bin, kinds B G C."""
    have = {(b, "BGC"[j]): counts[3 * b + j] % 2**32
            for b in range(3) for j in range(3)}
    total = sum(have.values())
    best = min((total - sum(have[b, kind] for b, kind in enumerate(name)),
                "".join(name)) for name in permutations("BGC"))
    return "%s %d\n" % (best[1], best[0])


def count(rng, style):
    if style == "small":
        return rng.randrange(4)
    if style == "top":
        return 2**31 - 1 - rng.randrange(3)
    if style == "minus":
        return -rng.choice([1, 2, 2**31, rng.randrange(1, 2**31 + 1)])
    return rng.randrange(2**31)


def make(rng):
    stdin, want = [], []
    for _ in range(rng.randrange(1, 12)):
        styles = rng.choice([["small"], ["top"], ["minus", "small"],
                             ["small", "top", "minus", "any"]])
        counts = [count(rng, rng.choice(styles)) for _ in range(9)]
        for v in counts:
            stdin.append(spell(rng, v))
            stdin.append(rng.choice([" ", " ", "\n", "\t", "  ", "\r\n"]))
        want.append(answer(counts))
    stdin.append(rng.choice(["", "\n", "end\n", "x 1 2"]))
    return "".join(stdin), "".join(want)


if __name__ == "__main__":
    differential(make, rounds=300)
