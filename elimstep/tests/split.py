"""elimstep's inputs for the tests of large inputs: for the parallel test
(tests/parallel.py), INPUTS by name and the CASES that split them with the
commands of numfilters(7), in that test's form; for the several-machines
test (tests/hosts.py), lines(), an input of a case to a line."""

import limits
import parallel

INPUTS = {
    "elimstep": lambda: parallel.numbers("elimstep", *limits.elimstep.count,
                                         1500),
}

CASES = [
    ("file, elimstep", "--block -1 -k cyclelen >", "elimstep", "elimstep", 0),
    ("stream, elimstep", "--block 2k", "elimstep", "elimstep", 0),
    ("machines, elimstep", "parallel --pipepart -a cases.in --block -1 -k "
     "--joblog", "elimstep", "elimstep", 0),
]


def lines():
    return parallel.numbers("elimstep", 13, 100, 60000)
