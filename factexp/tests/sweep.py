# Values of n at and beside 2..100, negatives and 1 among them; 0 ends
# a run.
def case(rng, num):
    return [num(2, 100)]
