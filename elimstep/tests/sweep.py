# Counts at and beside the limits; 0 ends a run.  The reference's streams
# hold every count within them, slow under the sanitizers, so the valid
# streams here take a few counts from its table of answers.
import limits
from reference import STEP


def case(rng, num):
    return [num(*limits.elimstep.count)]


def make(rng):
    counts = rng.choices(list(STEP), k=rng.randint(1, 8))
    end = rng.choice(["", "", " 0", " 0 12", " x 17"])
    return (" ".join(map(str, counts)) + end,
            "".join("%d\n" % STEP[n] for n in counts))
