# nthroot: exp(log(p) / n) for each pair n p, written with "%.0lf\n".
import os
import sys

from harness import cannot_read, read_fails_after, run


def platform(*pairs):
    """What the target writes for the root of each pair n p with "%.0f\n",
    through its own log, exp and printf: the platform's text of a root
    that is not finite, and the last digit of a root that log and exp may
    round either way.  The probe is built for the target with the tests and
    runs as the program does, under the same wrapper, never on this host
    in place of the target."""
    probe = os.environ.get("SUITE_PLATFORM")
    if not probe:
        sys.exit("SUITE_PLATFORM names no probe: run the table through ctest"
                 " or tests/installed.py, or set it to the build's"
                 " tests/platform")
    status, out, err = run(probe, b"", [w for pair in pairs for w in pair])
    if status != 0 or err or out.count(b"\n") != len(pairs):
        sys.exit("the probe %s failed: status %s, %r" % (probe, status, err))
    return [line + b"\n" for line in out.split(b"\n")[:-1]]


# The sign of the not-a-number that a logarithm gives is the platform's, and
# so is the root of degree -2 of the least double, 2^-1074.
INF, NAN_OF_LOG, ROOT_OF_LEAST = platform(("0", "2"), ("2", "-4"),
                                          ("-2", "5e-324"))

# A number is a whole word: each of these is text that is not a number,
# never a number followed by text.
WORDS = ["end", "27x", "16,", "0x1p4", "1e", "1e+", "inf", "nan", "-", ".e1",
         "+-5", "1e.5", "1e5.", "1e5e", "1e+5-", "1e-+5", "1e5+", "1ee5",
         "1.2.3", "00x"]


READ_ERROR = cannot_read("nthroot")
MSG = "nthroot: line %s\n"

EXAMPLES = ("2 16\n3 27\n7 3646358720938234445787\n2 10\n1 2.4\n1 2.6\n"
            "0.5 3\n3 8e30\n101 1e101\n2 0\n")
ANSWERS = "4\n3\n1203\n3\n2\n3\n9\n20000000000\n10\n0\n"

# 2^-1075 written out in full (752 significant digits).
HALF = "0.%01075d" % 5 ** 1075


CASES = [
    # name, stdin, stdout, status, stderr
    ("exact and inexact roots, fractional degrees, huge p",
     EXAMPLES, ANSWERS, 0, ""),
    ("pairs spread over lines and several on one line",
     "2\n16 3\t27\r\n\v7\f3646358720938234445787 2   10", "4\n3\n1203\n3\n", 0,
     ""),
    ("empty input", "", "", 0, ""),
    ("white space only", " \n\t\r\n", "", 0, ""),
    ("--strict: text where a pair begins is bad input", "2 16\ninf 2\n",
     "4\n", 1, MSG % '2: n "inf" is not a number', ["--strict"]),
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
    # A degree of -0 makes log(2) / n negative infinity, +0 positive.
    ("a degree too small for a double is 0 with its sign",
     "-1e-400 2\n1e-400 2\n+1e-400 2\n", b"0\n" + INF * 2, 0, ""),
    # Where the digits stand decides, not the sign of the exponent.
    ("1e-351 written with a positive exponent reads as 0",
     "1 0.%s1e50\n" % ("0" * 400), "0\n", 0, ""),
    ("1e350 written with a negative exponent is beyond the range",
     "2 16\n1 1%se-50" % ("0" * 400), "4\n", 1,
     MSG % ("2: p 1" + "0" * 19 + "... is beyond the range of a double")),
    # A number of any length is read, to the double nearest to it.
    ("a number of 4096 bytes after a sign and 3000 leading zeros",
     "1 +%s2.%s\n" % ("0" * 3000, "0" * 4094), "2\n", 0, ""),
    ("a longer number reads to its nearest double",
     "2 16\n%s2.%s 2" % ("0" * 3000, "0" * 4095), "4\n1\n", 0, ""),
    ("16 in 5000 digits, after 3000 leading zeros, and in 4102",
     "2 16.%s\n4 %s16.%s\n2 16.%04100d\n" % ("0" * 4990, "0" * 3000,
                                            "0" * 2000, 0),
     "4\n2\n4\n", 0, ""),
    # 2^-1075 lies half-way between 0 and the least double: alone it rounds
    # to 0, but any later digit that is not 0, however far on, takes it to
    # the least double.  A degree of -2 tells the two apart.
    ("a digit far past the half-way point decides the rounding",
     "-2 %s\n-2 %s%s1\n" % (HALF, HALF, "0" * 5000),
     INF + ROOT_OF_LEAST, 0, ""),
    # Zeros past the digits kept are no such digit: alone they round as
    # the number without them.
    ("zeros far past the half-way point leave the rounding",
     "-2 %s%s\n" % (HALF, "0" * 5000), INF, 0, ""),
    ("an exponent of any length", "2 1600e-%s2\n2 0.%s16e+%s5002\n"
     % ("0" * 5000, "0" * 5000, "0" * 5000), "4\n4\n", 0, ""),

    # Where a pair would begin such a word ends the run; in place of p it
    # is bad input.
    *[row for w in WORDS for row in (
        ("%s where a pair would begin" % w, "2 16 %s 3 27" % w, "4\n", 0, ""),
        ("%s in place of p" % w, "2 16\n3 %s 3 27" % w, "4\n", 1,
         MSG % '2: p "%s" is not a number' % w))],

    # Bad input: the earlier answers, then one line.
    ("a lone number at the end", "2 16 3", "4\n", 1,
     MSG % "1: input ends before p"),
    # A line break at the very end closes the last line; it opens no other.
    ("a lone number followed by white space", "2 16\n-1.5e3\n\n", "4\n", 1,
     MSG % "3: input ends before p"),
    ("the offending text is shown capped", "2 " + "x" * 100, "", 1,
     MSG % ('1: p "' + "x" * 20 + '..." is not a number')),
    ("unprintable bytes, the quote and the backslash are octal escapes",
     b'2 \x1b[1m\x00\xff"\\', "", 1,
     MSG % r'1: p "\033[1m\000\377\042\134" is not a number'),
    ("the cap counts bytes, not escapes", b"2 " + b"\x00" * 25, "", 1,
     MSG % ('1: p "' + r"\000" * 20 + '..." is not a number')),
    ("n beyond the range of a double", "2 16\n1e400 2", "4\n", 1,
     MSG % "2: n 1e400 is beyond the range of a double"),
    ("a number beyond the range is shown without its leading zeros",
     "2 16\n2 -%s1e309" % ("0" * 30), "4\n", 1,
     MSG % "2: p -1e309 is beyond the range of a double"),
    ("p beyond the range of a double, negative", "2 16\n2 -1e309", "4\n", 1,
     MSG % "2: p -1e309 is beyond the range of a double"),
    ("p of 400 digits", "2 16\n1 " + "9" * 400, "4\n", 1,
     MSG % ("2: p " + "9" * 20 + "... is beyond the range of a double")),
    # Out of range from a point or a sign on: the word from its first byte,
    # a 0 before the point kept, the leading zeros before it not.
    *[("p %s beyond the range of a double" % w, "2 16\n1 %s\n" % w, "4\n",
       1, MSG % ("2: p %s is beyond the range of a double" % shown))
      for w, shown in ((".1e400", ".1e400"), ("-.1e400", "-.1e400"),
                       ("+.5e999", "+.5e999"), ("00.1e400", "0.1e400"),
                       ("-00.5e999", "-0.5e999"))],
    # A message shows 20 bytes of a word whole, and of a longer one those
    # 20 and "...": the sign counts among them.
    *[("a word of %d bytes shown" % len(w), "2 16\n1 %s\n" % w, "4\n", 1,
       MSG % (('2: p "%s" is not a number' if w[0] == "x" else
               "2: p %s is beyond the range of a double") % shown))
      for w, shown in (("x" * 19, "x" * 19), ("x" * 20, "x" * 20),
                       ("x" * 21, "x" * 20 + "..."),
                       ("1e4" + "0" * 17, "1e4" + "0" * 17),
                       ("1e4" + "0" * 18, "1e4" + "0" * 17 + "..."),
                       ("-1e4" + "0" * 16, "-1e4" + "0" * 16),
                       ("-1e4" + "0" * 17, "-1e4" + "0" * 16 + "..."))],

    # A failed read ends the run wherever it comes, and nothing of the pair
    # in progress is answered.
    ("a read failure in the middle of p",
     lambda: read_fails_after(b"2 16\n3 2"),
     "4\n", 1, READ_ERROR),
    ("a read failure after n", lambda: read_fails_after(b"2 16\n3 "), "4\n", 1,
     READ_ERROR),
    ("a read failure in a word where a pair would begin",
     lambda: read_fails_after(b"2 16\nend"), "4\n", 1, READ_ERROR),
]

# Answers of 12 bytes each, 6000 in all.
LONG_INPUT = "3 8e30\n" * 500

# --lines holds each pair to its line: a number missing or extra is bad
# input at its line, where without the option every later pair shifts.
CASES += [
    ("a number missing, without --lines: the pairs shift",
     "1 8\n3\n4 5\n", "8\n2\n", 1, MSG % "3: input ends before p"),
    ("--lines: a number missing", "1 8\n3\n4 5\n", "8\n", 1,
     MSG % "2: line ends before p", ["--lines"]),
    ("a number extra, without --lines: the pairs shift",
     "1 8 9\n2 16\n", "8\n1\n", 1, MSG % "2: input ends before p"),
    ("--lines: a number extra", "1 8 9\n2 16\n", "", 1,
     MSG % '1: "9" follows p on its line', ["--lines"]),
    # One missing and one extra later: every answer between is wrong, and
    # without --lines even --strict finds nothing.
    ("a number missing, one extra later, --strict without --lines",
     "2 16\n3\n2 25 7\n", "4\n1\n1\n", 0, "", ["--strict"]),
    ("--strict --lines: a number missing, one extra later",
     "2 16\n3\n2 25 7\n", "4\n", 1, MSG % "2: line ends before p",
     ["--strict", "--lines"]),
    # Text after a pair on its line breaks the layout, with --strict or
    # without; where a line ends before the pair, that is what is said.
    ("--lines: text after a pair on its line",
     "2 16 end\n", "", 1, MSG % '1: "end" follows p on its line', ["--lines"]),
    ("--lines --strict: a long word after a pair, shown cut",
     "2 16\t" + "x" * 30 + "\n", "", 1,
     MSG % ('1: "' + "x" * 20 + '..." follows p on its line'),
     ["--lines", "--strict"]),
    ("--lines: the line ends before p, and text begins the next",
     "2 16\n3\nend\n", "4\n", 1, MSG % "2: line ends before p", ["--lines"]),
    ("--lines: the line ends before p at the end of input",
     "2 16\n3\n", "4\n", 1, MSG % "2: line ends before p", ["--lines"]),
    ("--lines: the input ends before p on its last line",
     "2 16\n3", "4\n", 1, MSG % "2: input ends before p", ["--lines"]),
    ("--lines: a mark, blanks, blank lines, CR LF, no last line break",
     b"\xef\xbb\xbf2 16\r\n\n \t3\v27\f\n\n2 4", "4\n3\n2\n", 0, "",
     ["--lines"]),
    ("--lines: text where a pair begins ends the run", "2 16\nend 3\n",
     "4\n", 0, "", ["--lines"]),
]

# Under --lines a pair is answered once its line has ended, while the input
# stays open: the line break may come in a later write.
LINES_AT_ONCE = [[("2 16\n", "4\n"), ("3 27", ""), (" \r\n", "3\n")]]
