"""minpath's inputs for the tests of large inputs: for the parallel test
(tests/parallel.py), INPUTS by name and the CASES that split them with the
commands of numfilters(7), in that test's form; for the several-machines
test (tests/hosts.py), lines(), an input of a case to a line.  Its matrices,
one row to a line, also go through the page's route by awk there."""

import limits
import parallel


def minpath_case(rng, columns):
    rows = rng.randint(*limits.minpath.rows)
    return (["%d %d" % (rows, columns)]
            + parallel.matrix(rng, rows, columns))


def minpath_any(rng):
    return minpath_case(rng, rng.randint(*limits.minpath.columns))


INPUTS = {
    "minpath.line": lambda: parallel.cases(minpath_any, 1500, "line"),
    "minpath.blank": lambda: parallel.cases(minpath_any, 1500, "blank"),
    # One row to a line, rewritten in a stream into more than one block of
    # the stream command's 10M.
    "minpath.stream": lambda: parallel.repeated(
        parallel.cases(minpath_any, 300, "rows"), 12 << 20),
}

CASES = [
    ("minpath, a case to a line", "-k maxrect >", "minpath", "minpath.line",
     0),
    ("minpath, a blank line after a case", "\\n\\n", "minpath",
     "minpath.blank", 0),
    ("minpath, a stream rewritten by awk", "awk -f minpath.awk |", "minpath",
     "minpath.stream", 0),
]


def lines():
    return parallel.cases(minpath_any, 600, "line")
