# Largest rectangle sums by brute force: every rectangle summed through
# two-dimensional prefix sums in exact integers, each sum then wrapped to
# 32 bits.  Values near plus and minus 2^31 make the wrap-around matter,
# leading zeros among them the range check; cases in decreasing size leave
# stale running sums in the table.
import os
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
from harness import differential, spell

EXTREMES = (-2**31, -2**31 + 1, -2**30, -1, 0, 1, 2**30, 2**31 - 2,
            2**31 - 1)


def wrap(s):
    return (s + 2**31) % 2**32 - 2**31


def best(m):
    n = len(m)
    pre = [[0] * (n + 1) for _ in range(n + 1)]
    for r in range(n):
        for c in range(n):
            pre[r + 1][c + 1] = (m[r][c] + pre[r][c + 1] + pre[r + 1][c]
                                 - pre[r][c])
    return max(wrap(pre[b][d] - pre[a][d] - pre[b][c] + pre[a][c])
               for a in range(n) for b in range(a + 1, n + 1)
               for c in range(n) for d in range(c + 1, n + 1))


def value(rng, kind):
    if kind == "small":
        return rng.randint(-3, 3)
    if kind == "wide":
        return rng.randint(-2**31, 2**31 - 1)
    if kind == "extreme":
        return rng.choice(EXTREMES) + rng.randint(-2, 2) * (rng.random() < .3)
    return rng.randint(-1000, 1000)


def make(rng):
    sizes = [rng.choice((1, 2, 3, 4, 5, 6, 7, rng.randint(8, 14)))
             for _ in range(rng.randint(1, 5))]
    if rng.random() < .4:
        sizes.sort(reverse=True)
    seps = rng.choice(((" ",), ("\n",), (" ", "\n", "\t", "  ", "\r\n")))
    words, want = [], []
    for n in sizes:
        kind = rng.choice(("small", "medium", "wide", "extreme"))
        # Keep extremes within 32 bits after the occasional nudge.
        m = [[max(-2**31, min(2**31 - 1, value(rng, kind)))
              for _ in range(n)] for _ in range(n)]
        words += [str(n)] + [spell(rng, v) for row in m for v in row]
        want.append("%d\n" % best(m))
    stdin = "".join(w + rng.choice(seps) for w in words)
    # A word that is not a number, however it begins, ends the run.
    stdin += rng.choice(("", "", "end\n", "x", "2.9", "0x10", "1e3", "-"))
    return stdin, "".join(want)


if __name__ == "__main__":
    differential(make, rounds=300)
