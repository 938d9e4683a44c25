# elimstep: the smallest step that leaves item 12 last, one line per count;
# a 0 or text where a count begins ends the run.
import errno

from harness import CLOSED, cannot_read, read_fails_after
import limits

LO, HI = limits.elimstep.count


def outside(line, text):
    return ("elimstep: line %d: count %s is outside %d to %d\n"
            % (line, text, LO, HI))


READ_ERROR = cannot_read("elimstep")

# 2049 answers of 2 bytes, past 4 KiB.
LONG_INPUT = "13\n" * 2049

# What a file holds after the terminating 0 is the next reader's.
HANDED_BACK = [("the rest after a 0", "13\n0\nhello\n", "1\n", "\nhello\n")]

CASES = [
    # name, stdin, stdout, status, stderr
    ("known steps, 13 and 84 the least and the largest",
     "13 14 17 84 100\n", "1\n18\n7\n239\n66\n", 0, ""),
    ("a 0 ends the run and what follows is not read",
     "17 13 0 20", "7\n1\n", 0, ""),
    ("0 after a count ends the run, then bad input is never met",
     "17\n0\n5\n", "7\n", 0, ""),
    ("the end of input ends the run", "17 13", "7\n1\n", 0, ""),
    ("empty input", "", "", 0, ""),
    ("only white space", " \t\n\v\f\r", "", 0, ""),
    ("the same count twice, answered twice", "84 17 84",
     "239\n7\n239\n", 0, ""),
    ("sign and leading zeros are not octal", "+017 0014 -0", "7\n18\n",
     0, ""),
    ("a count in range written longer than a message shows",
     "0" * 22 + "17\n", "7\n", 0, ""),

    # A token is a number only as a whole; any other token where a count
    # begins ends the run normally.  A control byte in it is never shown,
    # as such a token is never bad input.
    ("a non-number where a count begins ends the run",
     "17 x 13", "7\n", 0, ""),
    ("--strict: a non-number where a count begins is bad input",
     "17 x 13", "7\n", 1, 'elimstep: line 1: count "x" is not a number\n',
     ["--strict"]),
    ("a lone sign is not a number", "17 - 13", "7\n", 0, ""),
] + [
    ("%r is not a number as a whole" % tok, "17 %s 13\n" % tok, "7\n", 0,
     "")
    for tok in ["13x", "13.0", "1e3", "5,", "13\0", "13\033[0m"]
] + [
    # Below 13 no step would ever leave item 12; above the largest count
    # the circle does not fit.  Earlier answers stay written.
    ("%d items, after earlier answers" % (LO - 1),
     "17 13\n%d\n14\n" % (LO - 1), "7\n1\n", 1, outside(2, "%d" % (LO - 1))),
    ("1 item", "1", "", 1, outside(1, "1")),
    ("a negative count", "-13", "", 1, outside(1, "-13")),
    ("%d items" % (HI + 1), "100\n\n%d" % (HI + 1), "66\n", 1,
     outside(3, "%d" % (HI + 1))),
    ("the least 32-bit count", "-2147483648", "", 1,
     outside(1, "-2147483648")),
    ("the largest 32-bit count", "2147483647", "", 1,
     outside(1, "2147483647")),
    ("a count past 32 bits, after a line ended by CR LF",
     "17\r\n2147483648 13", "7\n", 1, outside(2, "2147483648")),
    ("a count below 32 bits", "-2147483649", "", 1,
     outside(1, "-2147483649")),
    ("a message shows neither leading zeros nor more than 20 digits",
     "17 0000000000000000000000099999999999 13", "7\n", 1,
     outside(1, "99999999999")),
    ("a message keeps the sign without the leading zeros",
     "-" + "0" * 30 + "12", "", 1, outside(1, "-12")),
    ("a message keeps a plus sign", "17\n+0012", "7\n", 1,
     outside(2, "+12")),
    ("an over-long count is cut short in the message",
     "13 " + "9" * 5000 + " 13", "1\n", 1,
     outside(1, "9" * 20 + "...")),

    # A read error is reported wherever it comes, and the count it cut
    # short, though its digits were all read, is not answered.
    ("input closed", CLOSED, "", 1, cannot_read("elimstep", errno.EBADF)),
    ("a read error right after a count",
     lambda: read_fails_after(b"17 13"), "7\n", 1,
     READ_ERROR),
    ("a read error in a token that is not a number",
     lambda: read_fails_after(b"17 x"), "7\n", 1, READ_ERROR),
]

# Each answer goes out while the input waits for the next count.
AT_ONCE = [[("17\n", "7\n"), ("84 13\n", "239\n1\n")]]

# A word of two digits and a byte of text is text, which ends the run, and
# a number that wraps modulo 2^64 to one in range is out of range.
CASES += [
    ("two digits run into text", "13 14x 13\n", "1\n", 0, ""),
    ("2^64 + 13, which wraps to 13 in 64 bits",
     "13 18446744073709551629\n", "1\n", 1,
     "elimstep: line 1: count 18446744073709551629 is outside 13 to 100\n"),
]
CASES += [
    ("--strict: the quote, the backslash and bytes past ASCII are escaped",
     b'13\n"\\\xff\x01x\n', "1\n", 1,
     r'elimstep: line 2: count "\042\134\377\001x" is not a number' + "\n",
     ["--strict"]),
]
CASES += [
    # Leading zeros, then more digits than the word keeps: the message
    # shows the number from its first significant digit.
    ("leading zeros and 70 digits", "13 " + "0" * 30 + "9" * 70 + " 13\n",
     "1\n", 1, "elimstep: line 1: count " + "9" * 20 + "... is outside "
     "13 to 100\n"),
]

# A word of zeros alone at the very end is read byte by byte and is the 0
# that ends the run, not text (which --strict would report); a long number
# with a sign, past the word that is kept, is shown from its first
# significant digit on its own line.
CASES += [
    ("a 0 at the very end ends the run (--strict)", "13 00", "1\n", 0, "",
     ["--strict"]),
    *[("%s, leading zeros and %d nines" % (s, k),
       "\n\n%s%s%s\n" % (s, "0" * 20, "9" * k), "", 1,
       "elimstep: line 3: count %s%s... is outside 13 to 100\n"
       % (s, "9" * 19)) for s in "+-" for k in (30, 70)],
]

# --lines: one count a line.  A missing count shifts nothing, but two where
# one was meant are found; the terminating 0 begins its line, and nothing
# after it is read or checked.
CASES += [
    ("two counts on a line, without --lines", "13\n14 15\n0\n",
     "1\n18\n10\n", 0, ""),
    ("--lines: two counts on a line", "13\n14 15\n0\n", "1\n", 1,
     'elimstep: line 2: "15" follows count on its line\n', ["--lines"]),
    ("--lines: a 0 after a count on its line", "13 0\n", "", 1,
     'elimstep: line 1: "0" follows count on its line\n', ["--lines"]),
    ("--lines: nothing after the 0 is read", "13\n\n \t0 junk 5\n", "1\n", 0,
     "", ["--lines", "--strict"]),
    ("--lines: text where a count begins ends the run", "13\nend 14\n", "1\n",
     0, "", ["--lines"]),
]
