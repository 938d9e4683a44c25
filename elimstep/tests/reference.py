# Every count within the limits, now and then with a sign or leading zeros,
# in a random order with a few repeats and a random ending, against an
# elimination on a list: remove item 0, then again and again the m-th
# remaining item counting on from the position of the one removed last,
# and take the first m that leaves item 12.
import os
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
from harness import differential, spell
import limits

COUNTS = range(limits.elimstep.count[0], limits.elimstep.count[1] + 1)


def survivor(n, m):
    left = list(range(n))
    left.pop(0)
    at = 0  # the item after the one removed last now sits here
    while len(left) > 1:
        at = (at + m - 1) % len(left)
        left.pop(at)
    return left[0]


def step(n):
    m = 1
    while survivor(n, m) != 12:
        m += 1
    return m


STEP = {n: step(n) for n in COUNTS}


def make(rng):
    counts = list(COUNTS) + rng.choices(COUNTS, k=rng.randrange(0, 8))
    rng.shuffle(counts)
    gaps = [rng.choice([" ", "\n", "\t", "  ", " \r\n"]) for _ in counts]
    text = "".join(spell(rng, n, 0.5) + g for n, g in zip(counts, gaps))
    # Whatever follows a 0 or a non-number is never answered; a word that
    # only begins with a number is not one.
    text += rng.choice(["", "0", "0 12 x", "0\n17\n", "x 17", "-",
                        "13.0 17", "17x", "1e3\n"])
    return text, "".join("%d\n" % STEP[n] for n in counts)


if __name__ == "__main__":
    differential(make, rounds=20)
