# Counts at and beside 13..100; 0 ends a run.
def case(rng, num):
    return [num(13, 100)]
