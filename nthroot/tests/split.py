"""nthroot's inputs for the tests of large inputs: for the parallel test
(tests/parallel.py), INPUTS by name and the CASES that split them with the
commands of numfilters(7), in that test's form; for the several-machines
test (tests/hosts.py), lines(), an input of a case to a line.  Its input
with a number missing in the middle shows how a split run with --lines
fails."""

import parallel


def nthroot_line(rng):
    n = rng.randint(1, 30)
    return ["%d %d" % (n, rng.randint(1, int(10 ** (60 / n))) ** n)]


def number_missing(text):
    """text with the pair in its middle cut to one number, which shifts
    every later pair for a run without --lines."""
    lines = text.split(b"\n")
    lines[len(lines) // 2] = lines[len(lines) // 2].split()[0]
    return b"\n".join(lines)


INPUTS = {
    "nthroot": lambda: parallel.cases(nthroot_line, 60000),
    "nthroot.short": lambda: number_missing(
        parallel.cases(nthroot_line, 60000)),
}

CASES = [
    ("file, nthroot", "--block -1 -k cyclelen >", "nthroot", "nthroot", 0),
    ("file, nthroot --lines", "--lines >", "nthroot", "nthroot", 0),
    ("a number missing in the middle, --lines", "--lines >", "nthroot",
     "nthroot.short", 1),
]


def lines():
    return parallel.cases(nthroot_line, 60000)
