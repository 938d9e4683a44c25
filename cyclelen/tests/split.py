"""cyclelen's inputs for the tests of large inputs: for the parallel test
(tests/parallel.py), INPUTS by name and the CASES that split them with the
commands of numfilters(7), in that test's form; for the several-machines
test (tests/hosts.py), lines(), an input of a case to a line.  Its ranges
also run the page's commands for several machines and for a few parts a
process."""

import parallel


def cyclelen_line(rng):
    low = rng.randint(1, 999000)
    return ["%d %d" % ((low, low + rng.randint(0, 9))[::rng.choice((1, -1))])]


INPUTS = {
    "cyclelen": lambda: parallel.cases(cyclelen_line, 100000),
}

CASES = [
    ("file, cyclelen", "--block -1 -k cyclelen >", "cyclelen", "cyclelen", 0),
    ("file, a few parts a process", "--block -4", "cyclelen", "cyclelen", 0),
    ("machines, cyclelen", "parallel --pipepart -a cases.in --block -1 -k "
     "--joblog", "cyclelen", "cyclelen", 0),
    ("machines, --filter-hosts", "--filter-hosts", "cyclelen", "cyclelen",
     0),
    ("machines, a stream with --retries", "--retries", "cyclelen",
     "cyclelen", 0),
]


def lines():
    return parallel.cases(cyclelen_line, 100000)
