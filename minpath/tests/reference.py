# The cheapest path found by trying every path: each start row, then every
# row within one step (rows wrap around) in each further column.  Among the
# cheapest the smallest row sequence is kept, by comparing (cost, rows)
# tuples.  Weights come from a small range so that ties are common, or are
# large multiples of one value so that 64-bit sums are exercised; no cost
# leaves the signed 64-bit range.  The layout of the numbers varies.
import os
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
from harness import differential, spell
import limits

SPACE = [" ", " ", " ", "\n", "\t", "  ", "\r\n", "\v", "\f"]


def cheapest(m, weights):
    n = len(weights[0])
    best = None

    def walk(rows, total):
        nonlocal best
        j = len(rows)
        if j == n:
            if best is None or (total, rows) < best:
                best = (total, rows)
            return
        for r in range(1, m + 1):
            if (r - rows[-1]) % m in (0, 1, m - 1):
                walk(rows + (r,), total + weights[r - 1][j])

    for r in range(1, m + 1):
        walk((r,), weights[r - 1][0])
    return best


def make(rng):
    stdin, want = [], []
    for _ in range(rng.randrange(1, 6)):
        m = rng.choice([1, 2, 2, 3, 3, 4, 5,
                        rng.randint(*limits.minpath.rows)])
        n = rng.randrange(1, 7 if m < 6 else 5)
        if rng.random() < 0.2:
            unit = rng.randrange(1, 2**60 // 2)
            values = [k * unit for k in range(-2, 3)]
        else:
            values = range(rng.randrange(-3, 1), rng.randrange(1, 4))
        weights = [[rng.choice(values) for _ in range(n)] for _ in range(m)]
        tokens = [str(m), str(n)] + [spell(rng, v, 0.25) for row in weights
                                     for v in row]
        stdin.append("".join(t + rng.choice(SPACE) for t in tokens))
        total, rows = cheapest(m, weights)
        want.append("%s\n%d\n" % (" ".join(map(str, rows)), total))
    text = "".join(stdin)
    ending = rng.random()
    if ending < 0.3:
        text = text.rstrip()
    elif ending < 0.4:
        # Text where a case begins, some of it starting like a number.
        text += rng.choice(["end", "x 1 1 1", ".", "-", "2.9 1 1 1",
                            "0x10 1 1", "1e3 1 1"])
    return text, "".join(want)


if __name__ == "__main__":
    differential(make, rounds=300)
