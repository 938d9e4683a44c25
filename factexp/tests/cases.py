# factexp: the header, the exponents in three-character columns, fifteen on
# the header line, the break armed after the fifteenth and written only when
# a further value comes, and where a run ends.


from harness import cannot_read, read_fails_after
import limits

A5 = "  5! =  3  1  1\n"
A47 = " 47! = 42 21 10  6  4  3  2  2  2  1  1  1  1  1  1\n"
A53 = (" 53! = 49 23 12  8  4  4  3  2  2  1  1  1  1  1  1\n"
       "        1\n")
A100 = ("100! = 97 48 24 16  9  7  5  5  4  3  3  2  2  2  2\n"
        "        1  1  1  1  1  1  1  1  1  1\n")
LO, HI = limits.factexp.n
ABOVE = "factexp: line %%d: n %%s is above %d\n" % HI
BELOW = "factexp: line %%d: n %%s is outside %d to %d\n" % (LO, HI)
READERR = cannot_read("factexp")


CASES = [
    # name, stdin, stdout, status, stderr
    # The first answered row, which the conventions take, has no
    # terminating 0: after it the end of input ends the run.
    ("5 and 53, then the end of input", "5 53\n", A5 + A53, 0, ""),
    ("5, 1 and 100", "5 1 100 0\n", A5 + "  1! =\n" + A100, 0, ""),
    ("2 has the one value 1", "2\n", "  2! =  1\n", 0, ""),
    ("15 values: no continuation line", "47\n", A47, 0, ""),
    ("16 values: the last alone on a continuation line", "53\n", A53, 0,
     ""),
    ("the break armed by 47 does not carry into 5", "47 5\n", A47 + A5, 0,
     ""),
    ("the same n twice", "53 53\n", A53 + A53, 0, ""),
    ("n below 1 gets the header alone, right-aligned by %3d",
     "-5 -100 -2147483648 1\n",
     " -5! =\n-100! =\n-2147483648! =\n  1! =\n", 0, ""),

    # Where a run ends normally.
    ("only 0", "0\n", "", 0, ""),
    ("empty input", "", "", 0, ""),
    ("nothing after 0 is read", "5 0 7 101 x", A5, 0, ""),
    ("-0 is 0", "5 -0 7", A5, 0, ""),
    ("end of input without 0 or line break", "47 5", A47 + A5, 0, ""),
    ("a sign alone is not a number", "5 - 3\n", A5, 0, ""),
    ("leading zeros are not octal, a plus sign is read",
     " \t\v\f\r\n+010 00000000000000000000000005\n",
     " 10! =  8  4  2  1\n" + A5, 0, ""),
    ("--strict: text where a case begins is bad input", "5\n2.9 7", A5, 1,
     'factexp: line 2: n "2.9" is not a number\n', ["--strict"]),
] + [
    # A token is a number only as a whole: one that is not ends the run
    # where a case begins, and nothing of it is answered.
    ("%r is text, not a number" % tok, "5 " + tok + after, A5, 0, "")
    for tok, after in [("2.9", ""), ("12x", " 7"), ("1e3", "\n"),
                       ("5,", " 5"), ("2\0", ""), ("\0333", "\n")]
] + [

    # Bad input: earlier answers written, nothing of the bad case.  Only
    # the upper limit is the program's: below it lies the 32-bit range.
    ("%d is beyond the prime table" % (HI + 1), "5\n\n%d 7\n" % (HI + 1), A5,
     1, ABOVE % (3, HI + 1)),
    ("the largest 32-bit value is above the limit", "000000000000000000002147483647",
     "", 1, ABOVE % (1, "2147483647")),
    ("one above the 32-bit range", "5\r\n2147483648 7", A5, 1,
     ABOVE % (2, "2147483648")),
    ("a plus sign is shown as written", "5 +0000%d" % (HI + 1), A5, 1,
     ABOVE % (1, "+%d" % (HI + 1))),
    ("one below the 32-bit range", "5\n-2147483649", A5, 1,
     BELOW % (2, "-2147483649")),
    ("a long number is shown cut short", "-" + "9" * 40, "", 1,
     BELOW % (1, "-" + "9" * 19 + "...")),
    # The word is kept to 64 significant digits: at and past that length.
    *[("a number of %d digits" % k, "9" * k + "\n", "", 1,
       ABOVE % (1, "9" * 20 + "...")) for k in (63, 64, 65, 70)],
    ("leading zeros are not shown", "0" * 19 + "2147483648", "", 1,
     ABOVE % (1, "2147483648")),
    ("leading zeros are not shown, the sign is", "-" + "0" * 30 + "9" * 30,
     "", 1, BELOW % (1, "-" + "9" * 19 + "...")),

    # A read error ends the run as bad input, wherever it comes.
    ("a read error inside a number: nothing of its case",
     lambda: read_fails_after(b"5 12"), A5, 1, READERR),
    ("a read error where a case would begin",
     lambda: read_fails_after(b"5 53 "),
     A5 + A53, 1, READERR),
]

# Each case is answered before more input arrives, not only at the 0.
AT_ONCE = [[("5\n", A5), ("53 1\n", A53 + "  1! =\n")]]

# 8197 bytes of answers, past 8 KiB.
LONG_INPUT = "100 " * 91 + "2 " * 3 + "3 " * 4 + "5"

# A word of two digits and a byte of text is text, which ends the run, and
# a number that wraps modulo 2^64 to one in range is out of range (after
# a number, so that it is converted where it stands in the block).
CASES += [
    ("two digits run into text", "5 12x 3\n", A5, 0, ""),
    ("2^64 + 5, which wraps to 5 in 64 bits", "5 18446744073709551621\n",
     A5, 1, ABOVE % (1, "18446744073709551621")),
]
CASES += [
    ("--strict: the quote, the backslash and bytes past ASCII are escaped",
     b'5\n"\\\xff\x01x\n', A5, 1,
     r'factexp: line 2: n "\042\134\377\001x" is not a number' + "\n",
     ["--strict"]),
    # Just past the largest 64-bit value, where it stands in the block.
    ("2^63", "5 9223372036854775808\n", A5, 1,
     ABOVE % (1, "9223372036854775808")),
]

# A word of zeros alone at the very end is read byte by byte and is the 0
# that ends the run, not text (which --strict would report); a long number
# with a sign, past the word that is kept, is shown from its first
# significant digit on its own line.
CASES += [
    ("a 0 at the very end ends the run (--strict)", "5 00", A5, 0, "",
     ["--strict"]),
    *[("%s, leading zeros and %d nines" % (s, k),
       "\n\n%s%s%s\n" % (s, "0" * 20, "9" * k), "", 1,
       (ABOVE if s == "+" else BELOW) % (3, s + "9" * 19 + "..."))
      for s in "+-" for k in (30, 70)],
]

# --lines: one n a line.  A missing n shifts nothing, but two where one was
# meant are found; the terminating 0 begins its line, and nothing after it
# is read or checked.
CASES += [
    ("two on a line, without --lines", "5\n2 5\n0\n", A5 + "  2! =  1\n" + A5,
     0, ""),
    ("--lines: two on a line", "5\n2 5\n0\n", A5, 1,
     'factexp: line 2: "5" follows n on its line\n', ["--lines"]),
    ("--lines: text after n on its line", "5 x\n", "", 1,
     'factexp: line 1: "x" follows n on its line\n', ["--lines"]),
    ("--lines: nothing after the 0 is read", "5\r\n0 101 x\n", A5, 0, "",
     ["--lines"]),
]
