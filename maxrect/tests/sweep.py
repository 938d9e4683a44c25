# Sizes at and beside the limits, most of them small: the largest size
# takes millions of steps.  A matrix holds small values, or more often values at the
# ends of 32 bits so that sums wrap around, or anything, out of range
# included.
import limits

SIZE = limits.maxrect.size
WIDE = [-2**31, -2**31 + 1, -2**30, 2**30, 2**31 - 2, 2**31 - 1]


def case(rng, num):
    n = num(*SIZE)
    if 8 < n < SIZE[1] - 1 and rng.random() < 0.9:
        n = rng.randint(1, 8)
    cells = n * n if SIZE[0] <= n <= SIZE[1] else rng.randrange(4)
    value = rng.choices([lambda: rng.randint(-9, 9),
                         lambda: rng.choice(WIDE),
                         lambda: num(-2**31, 2**31 - 1)], [1, 2, 1])[0]
    return [n] + [value() for _ in range(cells)]
