"""maxrect's inputs for the tests of large inputs: for the parallel test
(tests/parallel.py), INPUTS by name and the CASES that split them with the
commands of numfilters(7), in that test's form; for the several-machines
test (tests/hosts.py), lines(), an input of a case to a line.  Its matrices,
one row to a line, also go through the page's route by awk there."""

import parallel


def maxrect_case(rng, size):
    return ["%d" % size] + parallel.matrix(rng, size, size)


def maxrect_any(rng):
    return maxrect_case(rng, rng.choice([1, 1, 2, rng.randint(1, 30)]))


INPUTS = {
    "maxrect.line": lambda: parallel.cases(maxrect_any, 2000, "line"),
    "maxrect.blank": lambda: parallel.cases(maxrect_any, 2000, "blank"),
}

CASES = [
    ("maxrect, a case to a line", "-k maxrect >", "maxrect", "maxrect.line",
     0),
    ("maxrect, a blank line after a case", "\\n\\n", "maxrect",
     "maxrect.blank", 0),
]


def lines():
    return parallel.cases(maxrect_any, 1500, "line")
