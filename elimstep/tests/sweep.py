# Counts at and beside 13..100; 0 ends a run.  The reference's streams
# hold every count from 13 to 100, slow under the sanitizers, so the
# valid streams here take a few counts from its table of answers.
from reference import STEP


def case(rng, num):
    return [num(13, 100)]


def make(rng):
    counts = rng.choices(list(STEP), k=rng.randint(1, 8))
    end = rng.choice(["", "", " 0", " 0 12", " x 17"])
    return (" ".join(map(str, counts)) + end,
            "".join("%d\n" % STEP[n] for n in counts))
