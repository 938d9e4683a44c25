"""factexp's inputs for the tests of large inputs: for the parallel test
(tests/parallel.py), INPUTS by name and the CASES that split them with the
commands of numfilters(7), in that test's form; for the several-machines
test (tests/hosts.py), lines(), an input of a case to a line."""

import limits
import parallel

INPUTS = {
    "factexp": lambda: parallel.numbers("factexp", 1, limits.factexp.n[1],
                                        20000) + b"0\n",
}

CASES = [
    ("file, factexp", "--block -1 -k cyclelen >", "factexp", "factexp", 0),
]


def lines():
    return parallel.numbers("factexp", 1, 100, 200000)
