# Every n from 1 to the limit in a shuffled order, with repeats and values below 1,
# against exponents counted by trial division of 2, 3, ..., n and laid out
# in lines of fifteen.
import os
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
from harness import differential
import limits

HI = limits.factexp.n[1]


def answer(n):
    count = {}
    for m in range(2, n + 1):
        d = 2
        while m > 1:
            while m % d == 0:
                count[d] = count.get(d, 0) + 1
                m //= d
            d += 1
    values = ["%3d" % count[p] for p in sorted(count)]
    lines = ["".join(values[i:i + 15]) for i in range(0, len(values), 15)]
    return "%3d! =" % n + "\n      ".join(lines) + "\n"


ANSWERS = {n: answer(n) for n in range(-3, HI + 1) if n != 0}
SPACE = [" ", "\n", "\t", "  ", "\r\n"]


def make(rng):
    cases = list(range(1, HI + 1))
    cases += [rng.randrange(-3, HI + 1) or 1 for _ in range(rng.randrange(20))]
    rng.shuffle(cases)
    stdin = "".join(str(n) + rng.choice(SPACE) for n in cases)
    # The run ends at the end of input, at a 0 or at a non-number, and
    # nothing after the 0 or the non-number is read.
    stdin += rng.choice(["", "0", "0 %d" % (HI + 1), "x 5", "0\n-1 junk"])
    return stdin, "".join(ANSWERS[n] for n in cases)


if __name__ == "__main__":
    differential(make, rounds=100)
