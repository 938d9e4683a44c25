# nthroot: exp(log(p) / n) for each pair n p, written with "%.0lf\n".
import ctypes
import ctypes.util
import errno
import os
import re

from harness import read_fails_after


def platform_text(x):
    """What this platform's printf writes for x with "%.0f\n"."""
    libc = ctypes.CDLL(ctypes.util.find_library("c"))
    buf = ctypes.create_string_buffer(64)
    libc.snprintf(buf, 64, b"%.0f\n", ctypes.c_double(x))
    return buf.value


def libm_log(x):
    libm = ctypes.CDLL(ctypes.util.find_library("m"))
    libm.log.restype = ctypes.c_double
    libm.log.argtypes = [ctypes.c_double]
    return libm.log(x)


INF = platform_text(float("inf"))
# The sign of the not-a-number that a logarithm gives is the platform's.
NAN_OF_LOG = platform_text(libm_log(-1.0))

# A number is a whole word: each of these is text that is not a number,
# never a number followed by text.
WORDS = ["end", "27x", "16,", "0x1p4", "1e", "1e+", "inf", "nan", "-", ".e1"]


READ_ERROR = r"nthroot: cannot read input: %s\n" % re.escape(
    os.strerror(errno.EIO))

EXAMPLES = ("2 16\n3 27\n7 3646358720938234445787\n2 10\n1 2.4\n1 2.6\n"
            "0.5 3\n3 8e30\n101 1e101\n2 0\n")
ANSWERS = "4\n3\n1203\n3\n2\n3\n9\n20000000000\n10\n0\n"


CASES = [
    # name, stdin, stdout, status, stderr
    ("exact and inexact roots, fractional degrees, huge p",
     EXAMPLES, ANSWERS, 0, ""),
    ("pairs spread over lines and several on one line",
     "2\n16 3\t27\r\n\v7\f3646358720938234445787 2   10", "4\n3\n1203\n3\n", 0,
     ""),
    ("empty input", "", "", 0, ""),
    ("white space only", " \n\t\r\n", "", 0, ""),
    # Signs, fractions with nothing on one side of the point, exponents
    # with sign and leading zeros; leading zeros are not octal (0100 as
    # octal would give 8); a negative degree takes the reciprocal.
    ("the spellings of a number",
     "+2 +16\n2 16.\n2 .16e2\n2 1600e-2\n2 16E0\n2 0100\n2 1e+2\n2 1e002\n"
     "-2 0.0625\n-2 -0\n",
     "4\n4\n4\n4\n4\n10\n10\n10\n4\n" + INF.decode(), 0, ""),
    ("p of zero gives 0, also negative zero and zero with an exponent",
     "2 0\n3 -0\n2 0e999999999999999999\n1 0.0\n", "0\n0\n0\n0\n", 0, ""),
    # Written as the platform's printf writes them, never rejected.
    ("roots that are not finite", "0 2\n-1 0\n1e-300 10\n",
     INF * 3, 0, ""),
    ("a negative p has no logarithm", "2 -4\n3 -27\n",
     NAN_OF_LOG * 2, 0, ""),
    ("degree 0 of p below 1 gives 0", "0 0.5\n", "0\n", 0, ""),
    # A zero degree is +0 whatever sign the number before it had.
    ("a zero degree after negative numbers", "1 -1\n0 2\n1 -1\n0 0.5\n",
     NAN_OF_LOG + INF + NAN_OF_LOG + b"0\n", 0, ""),

    # Tokens far longer than the digits a double holds.
    ("p with hundreds of digits",
     "60 %d\n300 1%s\n300 %s.%s\n" % (99999 ** 60, "0" * 300, "9" * 300,
                                       "9" * 600),
     "99999\n10\n10\n", 0, ""),
    ("a thousand leading zeros, in the integer part and the fraction",
     "2 %s16\n2 0.%s1e1003\n1 2.%s\n" % ("0" * 1000, "0" * 1000, "4" * 1000),
     "4\n10\n2\n", 0, ""),
    ("a vanishing exponent of any length underflows to 0",
     "1 1e-99999999999999999999999\n", "0\n", 0, ""),

    # Where a pair would begin such a word ends the run; in place of p it
    # is bad input.
    *[row for w in WORDS for row in (
        ("%s where a pair would begin" % w, "2 16 %s 3 27" % w, "4\n", 0, ""),
        ("%s in place of p" % w, "2 16 3 %s 3 27" % w, "4\n", 1,
         r"nthroot: p %s is not a number\n" % re.escape(w)))],

    # Bad input: the earlier answers, then one line.
    ("a lone number at the end", "2 16 3", "4\n", 1,
     r"nthroot: no p after n 3\n"),
    ("a lone number followed by white space", "2 16\n-1.5e3\n\n", "4\n", 1,
     r"nthroot: no p after n -1\.5e3\n"),
    ("the offending text is shown capped", "2 " + "x" * 100, "", 1,
     r"nthroot: p x{20}\.\.\. is not a number\n"),
    ("unprintable bytes and the backslash are shown as octal escapes",
     b"2 \x1b[1m\x00\xff\\", "", 1,
     r"nthroot: p \\033\[1m\\000\\377\\134 is not a number\n"),
    ("the cap counts bytes, not escapes", b"2 " + b"\x00" * 25, "", 1,
     r"nthroot: p (\\000){20}\.\.\. is not a number\n"),
    ("n beyond the range of a double", "2 16\n1e400 2", "4\n", 1,
     r"nthroot: n 1e400 is outside the range of a double\n"),
    ("a number beyond the range is shown without its leading zeros",
     "2 16\n2 -%s1e309" % ("0" * 30), "4\n", 1,
     r"nthroot: p -1e309 is outside the range of a double\n"),
    ("p beyond the range of a double, negative", "2 16\n2 -1e309", "4\n", 1,
     r"nthroot: p -1e309 is outside the range of a double\n"),
    ("p of 400 digits", "2 16\n1 " + "9" * 400, "4\n", 1,
     r"nthroot: p 9{20}\.\.\. is outside the range of a double\n"),

    # A failed read ends the run wherever it comes, and nothing of the pair
    # in progress is answered.
    ("a read failure in the middle of p", read_fails_after(b"2 16\n3 2"),
     "4\n", 1, READ_ERROR),
    ("a read failure after n", read_fails_after(b"2 16\n3 "), "4\n", 1,
     READ_ERROR),
    ("a read failure in a word where a pair would begin",
     read_fails_after(b"2 16\nend"), "4\n", 1, READ_ERROR),
]

# Answers of 12 bytes each, more than one buffer of stdio.
LONG_INPUT = "3 8e30\n" * 500
