"""binsort's inputs for the tests of large inputs: for the parallel test
(tests/parallel.py), INPUTS by name and the CASES that split them with the
commands of numfilters(7), in that test's form; for the several-machines
test (tests/hosts.py), lines(), an input of a case to a line.  Its inputs
with a bad case or text in the middle show how a split run fails."""

import parallel


def binsort_line(rng):
    return [" ".join(str(rng.randrange(2 ** 31)) for _ in range(9))]


INPUTS = {
    "binsort": lambda: parallel.cases(binsort_line, 20000),
    "binsort.stream": lambda: parallel.repeated(
        parallel.cases(binsort_line, 10000), 12 << 20),
    "binsort.bad": lambda: parallel.bad_in_the_middle(
        parallel.cases(binsort_line, 20000)),
    "binsort.text": lambda: parallel.text_in_the_middle(
        parallel.cases(binsort_line, 20000)),
}

CASES = [
    ("file, binsort", "--block -1 -k cyclelen >", "binsort", "binsort", 0),
    ("stream, binsort", "--block 10M -k binsort", "binsort", "binsort.stream", 0),
    ("a bad case in the middle, --halt", "--halt now,fail=1", "binsort",
     "binsort.bad", 1),
    ("a bad case in the middle, no --halt", "--block -1 -k cyclelen >",
     "binsort", "binsort.bad", 1),
    ("text in the middle, --strict", "--strict >", "binsort",
     "binsort.text", 1),
]


def lines():
    return parallel.cases(binsort_line, 40000)
