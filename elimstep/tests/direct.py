# The program's search, eight entries a step through on() and a prefix sum,
# against the search as it is first written down: a table of 100 entries
# of which 0 is on, count() looking from entry 0 for a second item on, and
# each pass moving one position at a time, through the wrap position at n,
# until it has counted m items on.  Every count 13 to 100, in a seeded
# order, in one run.
import os
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
import harness
import limits

COUNTS = range(limits.elimstep.count[0], limits.elimstep.count[1] + 1)


def count(item, length):
    """1 when at most one of the first length entries is on, else 2."""
    seen = 0
    for k in range(length):
        if item[k] == 0:
            seen += 1
            if seen == 2:
                return 2
    return 1


def last(n, m):
    """The item left on after the elimination of n items by step m."""
    item = [0] * 100
    item[0] = 1
    cursor = 1
    while count(item, n) != 1:
        tally = 0
        while tally < m:
            if cursor == n:
                cursor = 0
            else:
                if item[cursor] == 0:
                    tally += 1
                cursor += 1
        cursor -= 1
        item[cursor] = 1
    left = 0
    while left < n and item[left] != 0:
        left += 1
    return left


def step(n):
    m = 1
    while last(n, m) != 12:
        m += 1
    return m


def make(rng):
    counts = list(COUNTS)
    rng.shuffle(counts)
    return ("".join("%d\n" % n for n in counts),
            "".join("%d\n" % step(n) for n in counts))


if __name__ == "__main__":
    harness.differential(make, rounds=1,
                         description="Hold EXE to the move-by-move search.")
