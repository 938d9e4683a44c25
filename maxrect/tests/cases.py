# maxrect: the largest sub-rectangle sum of each square matrix, one line each.
from harness import CLOSED

SIZE = r"maxrect: size %s is outside 1 to 101\n"
VALUE = (r"maxrect: value %s at row %d, column %d is outside "
         r"-2147483648 to 2147483647\n")
SHORT_END = (r"maxrect: size %d matrix cut short by the end of input "
             r"at row %d, column %d\n")
SHORT_TEXT = r'maxrect: size %d matrix cut short by "%s" at row %d, column %d\n'


def square(n, cell):
    """A case of size n whose value at row r, column c is cell(r, c)."""
    return "%d\n" % n + "".join(
        " ".join(str(cell(r, c)) for c in range(1, n + 1)) + "\n"
        for r in range(1, n + 1))


# All -1 but 5 in the far corner: the answer lies in row and column 101.
CORNER = square(101, lambda r, c: 5 if r == c == 101 else -1)
# Large positive sums everywhere, left behind in the table for the next case.
BIG = square(4, lambda r, c: 1000 * r + c)

THREE = "3\n2 -1 4\n-3 5 -2\n1 -6 3\n"

CASES = [
    # name, stdin, stdout, status, stderr
    ("one cell", "1 7", "7\n", 0, ""),
    ("one negative cell", "1 -7", "-7\n", 0, ""),
    ("the bottom row", "2 1 -2 3 4", "7\n", 0, ""),
    ("two rows, two columns of three", THREE, "6\n", 0, ""),
    ("all negative: the largest value, never an empty 0",
     "2 -5 -3 -4 -9", "-3\n", 0, ""),
    ("a zero matrix", "2 0 0 0 0", "0\n", 0, ""),
    ("several cases on one line", "1 7 2 1 -2 3 4 " + THREE.replace("\n", " "),
     "7\n7\n6\n", 0, ""),
    ("one case over many lines and every kind of white space",
     "\t3\r\n2\v-1\f4\n\n-3  5 -2\n1\n-6\n3\n", "6\n", 0, ""),
    ("signs and leading zeros", "02 +1 -0 007 -0002", "8\n", 0, ""),
    ("size 101 uses its last row and column", CORNER, "5\n", 0, ""),
    # The smaller case's cells lie inside the larger one's running sums.
    ("a smaller case after a larger one", BIG + "2 -5 -3 -4 -9 1 -1",
     "40040\n-3\n-1\n", 0, ""),
    ("size 101 after a smaller case", "2 9 9 9 9\n" + CORNER, "36\n5\n", 0, ""),

    # Sums wrap around modulo 2^32; the limits themselves are values.
    ("the limits are values", "1 -2147483648 1 2147483647",
     "-2147483648\n2147483647\n", 0, ""),
    # Column 1 is -2147483648 - 5, wrapping to 2147483643; row 1's running
    # sum wraps to 0 on the way.
    ("a rectangle sum wraps", "2 -2147483648 -2147483648 -5 -7",
     "2147483643\n", 0, ""),

    ("empty input", "", "", 0, ""),
    ("white space alone", " \n\t\n", "", 0, ""),
    ("text where a size would begin ends the run", "1 5 end 1 6", "5\n", 0,
     ""),
    ("a lone sign where a size would begin", "1 5 -", "5\n", 0, ""),
    ("digits run into text: the next size is not a number", "1 5x 1 6",
     "5\n", 0, ""),

    # A size outside 1 to 101 is never answered, least of all from the
    # cell that an earlier case left at row 1, column 1.
    ("size 0 first", "0", "", 1, SIZE % "0"),
    ("size 0 after a case", "2 -5 -3 -4 -9 0 1 4", "-3\n", 1, SIZE % "0"),
    ("a negative size", "1 4 -1", "4\n", 1, SIZE % "-1"),
    ("size 102", "1 4 102 " + "1 " * 200, "4\n", 1, SIZE % "102"),
    ("a size beyond 32 bits", "1 4 4294967297", "4\n", 1,
     SIZE % "4294967297"),

    ("a value of 2^31", "1 2147483648", "", 1, VALUE % ("2147483648", 1, 1)),
    ("a value below -2^31", "2 1 2 3 -2147483649", "", 1,
     VALUE % ("-2147483649", 2, 2)),
    ("an over-long value is shown cut", "1 3 2 1 +" + "9" * 40, "3\n", 1,
     VALUE % (r"\+" + "9" * 19 + r"\.\.\.", 1, 2)),

    # A matrix cut short is not answered from what an earlier case left.
    ("cut short by the end of input", BIG + "3 1 2 3 4", "40040\n", 1,
     SHORT_END % (3, 2, 2)),
    ("cut short right after the size", "1 1 2", "1\n", 1,
     SHORT_END % (2, 1, 1)),
    ("cut short by text", "2 1 2 x 4", "", 1, SHORT_TEXT % (2, "x", 2, 1)),
    ("cut short by digits running into text", "2 1 2x 3 4", "", 1,
     SHORT_TEXT % (2, "x", 2, 1)),
    ("cut short by a lone sign", "2 1 - 3 4", "", 1,
     SHORT_TEXT % (2, "-", 1, 2)),
    ("long text is shown cut", "1 " + "abc" * 30, "", 1,
     SHORT_TEXT % (1, "abcabcabcabcabcabcab\\.\\.\\.", 1, 1)),

    ("input closed", CLOSED, "", 1,
     r"maxrect: cannot read input: [^\n]+\n"),
]
