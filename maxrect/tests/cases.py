# maxrect: the largest sub-rectangle sum of each square matrix, one line each.
import errno
import os

from harness import CLOSED, cannot_read, read_fails_after
import limits

READ = cannot_read("maxrect")
SIZE = limits.maxrect.size
N = SIZE[1]


def size(line, shown):
    return ("maxrect: line %d: size %s is outside %d to %d\n"
            % ((line, shown) + SIZE))


def value(line, shown, r, c):
    return ("maxrect: line %d: value (row %d, column %d) %s is outside "
            "-2147483648 to 2147483647\n" % (line, r, c, shown))


def short_end(line, r, c):
    return ("maxrect: line %d: input ends before value (row %d, column %d)\n"
            % (line, r, c))


def short_text(line, shown, r, c):
    return ('maxrect: line %d: value (row %d, column %d) "%s" is not a '
            "number\n" % (line, r, c, shown))


def square(n, cell):
    """A case of size n whose value at row r, column c is cell(r, c)."""
    return "%d\n" % n + "".join(
        " ".join(str(cell(r, c)) for c in range(1, n + 1)) + "\n"
        for r in range(1, n + 1))


# All -1 but 5 in the far corner of the largest size: the answer lies in
# its last row and column.
CORNER = square(N, lambda r, c: 5 if r == c == N else -1)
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
    ("size %d uses its last row and column" % N, CORNER, "5\n", 0, ""),
    # The smaller case's cells lie inside the larger one's running sums.
    ("a smaller case after a larger one", BIG + "2 -5 -3 -4 -9 1 -1",
     "40040\n-3\n-1\n", 0, ""),
    ("size %d after a smaller case" % N, "2 9 9 9 9\n" + CORNER, "36\n5\n", 0,
     ""),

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
    ("--strict: text where a size would begin is bad input", "1 5 end 1 6",
     "5\n", 1, 'maxrect: line 1: size "end" is not a number\n',
     ["--strict"]),
    # Only at the very start is a byte-order mark not a word: after a line
    # break alone it is text.
    ("a byte-order mark after the start is text", b"\n\xef\xbb\xbf1 7", "", 0,
     ""),
] + [
    # A word is a number only as a whole, and text ends the run only where
    # a size would begin.
    ("%s where a size would begin ends the run" % word, "1 5 %s 1 6" % word,
     "5\n", 0, "")
    for word in ("-", "2.9", "12x", "0x10", "1e3", "5,", "9" * 25 + "x")
] + [
    # A size outside its limits is never answered, least of all from the
    # cell that an earlier case left at row 1, column 1.
    ("size %d first" % (SIZE[0] - 1), "%d" % (SIZE[0] - 1), "", 1,
     size(1, "%d" % (SIZE[0] - 1))),
    ("size 0 after a case, on line 3", "2 -5 -3\n-4 -9\n0 1 4", "-3\n", 1,
     size(3, "0")),
    ("a negative size after a CRLF", "1 4\r\n-1", "4\n", 1, size(2, "-1")),
    ("size %d" % (N + 1), "1 4 %d " % (N + 1) + "1 " * 200, "4\n", 1,
     size(1, "%d" % (N + 1))),
    # Only a line feed ends a line: not a vertical tab or a form feed.
    ("a size beyond 32 bits", "1 4\v\f4294967297", "4\n", 1,
     size(1, "4294967297")),

    ("a value of 2^31", "1 2147483648", "", 1,
     value(1, "2147483648", 1, 1)),
    ("a value below -2^31", "2\n1 2\n3 -2147483649", "", 1,
     value(3, "-2147483649", 2, 2)),
    ("leading zeros do not count against the range",
     "1 -" + "0" * 30 + "2147483648", "-2147483648\n", 0, ""),
    ("an over-long value is shown cut", "1 3 2 1 +" + "9" * 40, "3\n", 1,
     value(1, "+" + "9" * 19 + "...", 1, 2)),
    # The word is kept to 64 significant digits: at and past that length.
    *[("a value of %d digits" % k, "1 -" + "9" * k + "\n", "", 1,
       value(1, "-" + "9" * 19 + "...", 1, 1)) for k in (63, 64, 65, 70)],
    # A number out of range is shown without its leading zeros.
    ("a size with leading zeros", "1 5 " + "0" * 20 + "%d" % (N + 1), "5\n",
     1, size(1, "%d" % (N + 1))),
    ("a negative size with leading zeros", "1 5 -" + "0" * 20 + "1", "5\n",
     1, size(1, "-1")),
    ("a size of zeros alone", "1 5 " + "0" * 30, "5\n", 1,
     size(1, "0")),
    ("a value with leading zeros", "1 " + "0" * 20 + "2147483648", "", 1,
     value(1, "2147483648", 1, 1)),

    # A matrix cut short is not answered from what an earlier case left.
    ("cut short by the end of input, on line 6", BIG + "3 1 2 3 4",
     "40040\n", 1, short_end(6, 2, 2)),
    # A line break at the very end closes the last line; it opens no other.
    ("cut short by the end of input after a line break", "2\n1 2\n3\n",
     "", 1, short_end(3, 2, 2)),
    ("cut short right after the size", "1 1 2", "1\n", 1, short_end(1, 1, 1)),
    ("cut short by text", "2\n1 2\nx 4", "", 1, short_text(3, "x", 2, 1)),
    # Not answered with the value 4 and the run ended at ".5".
    ("cut short by a number running into text", "2 1 -2 3 4.5", "", 1,
     short_text(1, "4.5", 2, 2)),
    ("cut short by digits running into letters",
     "3\n1 2 3\n4 5 6\n7 7x 9\n", "", 1, short_text(4, "7x", 3, 2)),
    ("cut short by a hexadecimal", "1 0x10", "", 1,
     short_text(1, "0x10", 1, 1)),
    ("cut short by a lone sign", "2 1 - 3 4", "", 1,
     short_text(1, "-", 1, 2)),
    ("digits past the range and then text are text", "1 " + "9" * 25 + "x",
     "", 1, short_text(1, "9" * 20 + "...", 1, 1)),
    ("long text is shown cut", "1 " + "abc" * 30, "", 1,
     short_text(1, "abc" * 6 + "ab...", 1, 1)),
    # Quoted text shows no raw control byte, and a NUL does not end it.
    ("a NUL is quoted", b"1 \0", "", 1, short_text(1, r"\000", 1, 1)),
    ("control bytes, quote, backslash and high bytes are quoted",
     b'1 \033]0;x\007"\\\xff', "", 1,
     short_text(1, r"\033]0;x\007\042\134\377", 1, 1)),
    ("the cap counts bytes of input, not of the message",
     b"1 " + b"\033" * 25, "", 1, short_text(1, r"\033" * 20 + "...", 1, 1)),

    ("input closed", CLOSED, "", 1, cannot_read("maxrect", errno.EBADF)),
    # Nothing of the case in progress is written, even when its last
    # number is whole; a read error inside short text that would end the
    # run is still met.
    ("a read error right after a case's last number",
     lambda: read_fails_after(b"1 4 1 5"), "4\n", 1, READ),
    ("a read error in text where a size would begin",
     lambda: read_fails_after(b"1 4 end"), "4\n", 1, READ),
]

# Each case is answered before more input arrives, not held in a buffer.
AT_ONCE = [[("2 1 -2 3 4\n", "7\n"), ("1 -7\n", "-7\n")]]

# Some 9 KiB of answers.
LONG_INPUT = "1 -1000000\n" * 1000

# A word of two digits and a byte of text is text, and a number that wraps
# modulo 2^64 to one in range is out of range.
CASES += [
    ("two digits run into text", "1 12x 1\n", "", 1,
     short_text(1, "12x", 1, 1)),
    ("2^64 + 1, which wraps to 1 in 64 bits", "1 18446744073709551617\n",
     "", 1, value(1, "18446744073709551617", 1, 1)),
]

# A word of zeros alone at the very end is read byte by byte and is 0; a
# long number with a sign, past the word that is kept, is shown from its
# first significant digit on its own line.
CASES += [
    ("a value of zeros at the very end", "1 00", "0\n", 0, ""),
    *[("%s, leading zeros and %d nines" % (s, k),
       "\n\n%s%s%s\n" % (s, "0" * 20, "9" * k), "", 1,
       "maxrect: line 3: size %s%s... is outside 1 to 101\n"
       % (s, "9" * 19)) for s in "+-" for k in (30, 70)],
]

# --lines: a case wholly on one line, or its size alone on a line and a row
# to each line after.  A value missing or extra, a row cut short or too long
# is bad input at its line, where without the option the later values and
# cases shift.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       os.pardir, "example.in"), encoding="ascii") as f:
    EXAMPLE = f.read()


def early(line, r, c):
    return ("maxrect: line %d: line ends before value (row %d, column %d)\n"
            % (line, r, c))


def follows(line, shown, r, c):
    return ('maxrect: line %d: "%s" follows value (row %d, column %d) on '
            "its line\n" % (line, shown, r, c))


CASES += [
    ("--lines: the sample input, in both layouts", EXAMPLE,
     "7\n6\n-3\n2147483647\n", 0, "", ["--lines"]),
    ("a value missing, without --lines: the cases shift", "2 1 2 3\n1 5\n",
     "7\n", 1, short_end(2, 1, 1)),
    ("--lines: a value missing from a case on one line", "2 1 2 3\n1 5\n",
     "", 1, early(1, 2, 2), ["--lines"]),
    ("a value extra, without --lines: the cases shift", "1 5 6\n1 7\n",
     "5\n", 1, short_end(2, 1, 3)),
    ("--lines: a value extra after a case on one line", "1 5 6\n1 7\n", "",
     1, follows(1, "6", 1, 1), ["--lines"]),
    ("a row cut short, without --lines", "2\n1 2\n3\n1 5\n", "7\n", 1,
     short_end(4, 1, 1)),
    ("--lines: a row cut short", "2\n1 2\n3\n1 5\n", "", 1, early(3, 2, 2),
     ["--lines"]),
    ("a row too long, without --lines", "2\n1 2 3\n1\n", "7\n", 0, ""),
    ("--lines --strict: a row too long", "2\n1 2 3\n1\n", "", 1,
     follows(2, "3", 1, 2), ["--lines", "--strict"]),
    ("--lines: a blank line inside a case", "1 5\n2\n1 2\n\n3 1\n", "5\n", 1,
     early(4, 2, 1), ["--lines"]),
    ("--lines: text after the last row on its line", "1\n5 end\n", "", 1,
     follows(2, "end", 1, 1), ["--lines"]),
]
