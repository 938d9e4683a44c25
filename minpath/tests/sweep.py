# Counts at and beside the limits of rows and columns.  A case's weights
# are small (ties), or more often at the ends of signed 64 bits so that
# costs wrap around, or anything, out of range included.
import limits

ROWS, COLUMNS = limits.minpath.rows, limits.minpath.columns
WIDE = [-2**63, -2**63 + 1, -2**62, 2**62, 2**63 - 2, 2**63 - 1]


def case(rng, num):
    m, n = num(*ROWS), num(*COLUMNS)
    inside = ROWS[0] <= m <= ROWS[1] and COLUMNS[0] <= n <= COLUMNS[1]
    cells = m * n if inside else rng.randrange(4)
    weight = rng.choices([lambda: rng.randint(-2, 2),
                          lambda: rng.choice(WIDE),
                          lambda: num(-2**63, 2**63 - 1)], [1, 2, 1])[0]
    return [m, n] + [weight() for _ in range(cells)]
