# Counts at and beside 1..11 rows and 1..101 columns.  A case's weights
# are small (ties), or more often at the ends of signed 64 bits so that
# costs wrap around, or anything, out of range included.
WIDE = [-2**63, -2**63 + 1, -2**62, 2**62, 2**63 - 2, 2**63 - 1]


def case(rng, num):
    m, n = num(1, 11), num(1, 101)
    cells = m * n if 1 <= m <= 11 and 1 <= n <= 101 else rng.randrange(4)
    weight = rng.choices([lambda: rng.randint(-2, 2),
                          lambda: rng.choice(WIDE),
                          lambda: num(-2**63, 2**63 - 1)], [1, 2, 1])[0]
    return [m, n] + [weight() for _ in range(cells)]
