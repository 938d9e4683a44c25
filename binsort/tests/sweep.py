# Nine counts, small, or at and beside 0 and 2^31 - 1 (a minus sign stands
# for 2^32 less the magnitude), or anything, out of range included.
WIDE = [-2**31, -1, 0, 1, 2**31 - 2, 2**31 - 1]


def case(rng, num):
    count = rng.choice([lambda: rng.randint(0, 3), lambda: rng.choice(WIDE),
                        lambda: num(0, 2**31 - 1)])
    return [count() for _ in range(9)]
