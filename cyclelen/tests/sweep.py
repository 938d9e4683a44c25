# Pairs of bounds a short range apart, near 0, 2^31 and -2^31 and the
# start values that never reach 1.  A bound dropped, repeated or cut short
# would make a range of any size, which takes as long as its size says,
# so the sweep moves no number and cuts no stream inside a second bound.
SHIFTS = False
STUCK = [0, 1431655765, -1431655766, -477218589]


def case(rng, num):
    a = num(1, 2**31 - 1)
    if rng.random() < 0.15:
        a = rng.choice(STUCK) + rng.randint(-3, 3)
    b = a + rng.randint(-20, 20) if rng.random() < 0.9 else num(1, 2**31 - 1)
    return [a, b] if abs(b - a) < 2000 else [a, a]
