"""nthroot's inputs for the tests of large inputs: for the parallel test
(tests/parallel.py), INPUTS by name and the CASES that split them with the
commands of numfilters(7), in that test's form; for the several-machines
test (tests/hosts.py), lines(), an input of a case to a line."""

import parallel


def nthroot_line(rng):
    n = rng.randint(1, 30)
    return ["%d %d" % (n, rng.randint(1, int(10 ** (60 / n))) ** n)]


INPUTS = {
    "nthroot": lambda: parallel.cases(nthroot_line, 60000),
}

CASES = [
    ("file, nthroot", "--block -1 -k cyclelen >", "nthroot", "nthroot", 0),
]


def lines():
    return parallel.cases(nthroot_line, 60000)
