# binsort: the cheapest of the six assignments, its name and cost.
from harness import cannot_read, read_fails_after

N = "2147483647 "


def ends(line, k):
    """The message for a case whose input ends before count k of 9."""
    return "binsort: line %d: input ends before count %d of 9\n" % (line, k)


def text(line, k, shown):
    """The message for text that stands where count k of 9 should."""
    return ('binsort: line %d: count %d of 9 "%s" is not a number\n'
            % (line, k, shown))


def outside(line, k, shown):
    return ("binsort: line %d: count %d of 9 %s is outside "
            "-2147483648 to 2147483647\n" % (line, k, shown))


CASES = [
    # name, stdin, stdout, status, stderr
    ("every assignment costs the same", "1 2 3 4 5 6 7 8 9\n",
     "BCG 30\n", 0, ""),
    ("counts come bin by bin", "1 0 9 0 7 2 8 3 0\n", "CGB 6\n", 0, ""),
    ("all bins empty", "0 0 0 0 0 0 0 0 0\n", "BCG 0\n", 0, ""),
    ("a six-way tie names the first", "1 1 1 1 1 1 1 1 1\n",
     "BCG 6\n", 0, ""),
    ("a tie between later rows names the first",
     "0 5 5 10 0 0 0 5 5\n", "CBG 10\n", 0, ""),
    # Each assignment alone costs nothing once; a wrong cell in either
    # table, or counts stored untransposed, names another.
    ("each assignment wins where it is already sorted",
     "5 0 0 0 0 5 0 5 0  5 0 0 0 5 0 0 0 5  0 0 5 5 0 0 0 5 0\n"
     "0 0 5 0 5 0 5 0 0  0 5 0 5 0 0 0 0 5  0 5 0 0 0 5 5 0 0\n",
     "BCG 0\nBGC 0\nCBG 0\nCGB 0\nGBC 0\nGCB 0\n", 0, ""),
    ("largest counts, cost written in full", N * 9 + "\n",
     "BCG 12884901882\n", 0, ""),
    # Read as signed, these would give BCG -6 and BGC -2147483648.
    ("a minus sign stands for 2^32 less the magnitude",
     "-1 -1 -1 -1 -1 -1 -1 -1 -1\n0 0 -2147483648 0 0 0 0 0 7\n",
     "BCG 25769803770\nCBG 7\n", 0, ""),
    ("leading zeros are not octal, a plus sign is read",
     "010 +3 0 0 0 0 0 0 09\n"
     "00000000000000000000000002147483647 0 0 2147483646 0 0 0 0 0\n",
     "BGC 3\nBCG 2147483646\n", 0, ""),
    # Counts of two digits, converted as one pair, and of two digits
    # after eight, whose answer changes with either digit.
    ("counts of two digits, and of nine and ten",
     "10 10 0 0 0 0 0 0 0\n12 34 56 78 90 11 22 33 44\n"
     "0 1000000012 100000001 0 1 0 0 0 0\n"
     "1000000012 1000000023 0 0 0 0 0 0 100000003\n",
     "BCG 10\nCGB 212\nGBC 100000002\nGBC 1000000012\n", 0, ""),
    ("cases spread over lines, each on its own counts",
     "9 9 9\n9 9 9\n9 9 9 1 0\t9 0 7 2 8 3 0\r\n0 0 0 0 0 0 0 0 0\n",
     "BCG 54\nCGB 6\nBCG 0\n", 0, ""),

    # Where a case would begin, the run ends normally.
    ("empty input", "", "", 0, ""),
    ("white space only", " \t\n\v\f\r\n", "", 0, ""),
    ("text where a case begins", "1 2 3 4 5 6 7 8 9\nend 1 2 3 4\n",
     "BCG 30\n", 0, ""),
    ("--strict: text where a case begins is bad input",
     "1 2 3 4 5 6 7 8 9\nend 1 2 3 4\n", "BCG 30\n", 1, text(2, 1, "end"),
     ["--strict"]),
    ("--strict: the line of text after blank lines",
     "1 2 3 4 5 6 7 8 9\n\n\n10 10 0 0 0 0 0 0 0\n\n end\n",
     "BCG 30\nBCG 10\n", 1, text(6, 1, "end"), ["--strict"]),
    ("a fraction where a case begins",
     "1 2 3 4 5 6 7 8 9\n2.9 1 2 3 4 5 6 7 8\n", "BCG 30\n", 0, ""),
    ("a lone sign where a case begins", "1 2 3 4 5 6 7 8 9 -\n",
     "BCG 30\n", 0, ""),

    # A case cut short is never answered from the counts of the one before.
    # A line break at the very end closes the last line; it opens no other.
    ("cut short by the end of input",
     "1 2 3 4 5 6 7 8 9\n1 2 3 4 5 6 7 8\n", "BCG 30\n", 1, ends(2, 9)),
    ("cut short after the first count", "5\n", "", 1, ends(1, 2)),
    ("cut short on an empty line", "1 2 3\n\n", "", 1, ends(2, 4)),
    ("cut short by text", "1 2 3 4 5 6 7 8 9\n1 2 3 4\nx5 6 7 8 9\n",
     "BCG 30\n", 1, text(3, 5, "x5")),
    # Lines of 99 bytes: input that comes in blocks of 64 KiB has one
    # break inside a count, and the lines go on being counted past it.
    ("counts and lines read on across blocks of input",
     ((N * 9)[:-1] + "\n") * 700 + "1 2 3\n4 x\n",
     "BCG 12884901882\n" * 700, 1, text(702, 5, "x")),
    # A token is a count only as a whole, never a count and then text.
    ("cut short by a number run into text", "1 2x 3 4 5 6 7 8 9\n",
     "", 1, text(1, 2, "2x")),
    ("a fraction is text, not its whole part", "1 2 1 2.9\n",
     "", 1, text(1, 4, "2.9")),
    ("the last count run into text", "1 2 3\n4 5 6\n7 8 9x\n",
     "", 1, text(3, 9, "9x")),
    ("unprintable bytes are quoted as escapes",
     b"1 \x01\x00\x1b[2J\xff\n", "", 1, text(1, 2, r"\001\000\033[2J\377")),
    ("the double quote and the backslash are escaped", b'1 say"\\"\n',
     "", 1, text(1, 2, r"say\042\134\042")),
    ("long text is quoted in part", "1 2 3 " + "a" * 30 + "\n",
     "", 1, text(1, 4, "a" * 20 + "...")),
    ("the part quoted is counted in input bytes", b"1 " + b"\x1b" * 21,
     "", 1, text(1, 2, r"\033" * 20 + "...")),

    # A count must fit 32 signed bits, wherever it stands.
    ("2^31 where a case begins", "2147483648\n", "", 1,
     outside(1, 1, "2147483648")),
    ("below -2^31 within a case",
     "1 2 3 4 5 6 7 8 9\n1\n\n-2147483649 3\n", "BCG 30\n", 1,
     outside(4, 2, "-2147483649")),
    ("2^32 + 1, which wraps to 1 in 32 bits", "1 4294967297\n", "", 1,
     outside(1, 2, "4294967297")),
    ("2^64 + 1, which wraps to 1 in 64 bits", "18446744073709551617\n",
     "", 1, outside(1, 1, "18446744073709551617")),
    ("an over-long number is quoted in part", "1 2 " + "9" * 40 + "\n",
     "", 1, outside(1, 3, "9" * 20 + "...")),
    # The word is kept to 64 significant digits: at and past that length.
    *[("a number of %d digits" % k, "1 2 -" + "1" * k + "\n", "", 1,
       outside(1, 3, "-" + "1" * 19 + "...")) for k in (63, 64, 65, 70)],
    ("the sign counts in the part quoted", "+" + "9" * 20 + "\n",
     "", 1, outside(1, 1, "+" + "9" * 19 + "...")),
    ("an over-long number is shown without its leading zeros",
     "1 2 -" + "0" * 30 + "2147483649\n", "", 1, outside(1, 3, "-2147483649")),
]

# A read error writes nothing of the case in progress, even once its last
# count has been read: a pty whose other side has closed fails with EIO.
CASES.append(("a read error after the last count of a case",
              lambda: read_fails_after(
                  b"1 2 3 4 5 6 7 8 9\n1 2 3 4 5 6 7 8 9"),
              "BCG 30\n", 1, cannot_read("binsort")))

# Each answer goes out before more input comes, a case cut across two
# writes included.
AT_ONCE = [[("1 2 3 4 5 6 7 8 9\n", "BCG 30\n"), ("1 0 9 0 7\n", ""),
            ("2 8 3 0\n", "CGB 6\n")]]

# 586 answers of 7 bytes, past 4 KiB; words of several bytes, for the
# runner to cut between blocks.
LONG_INPUT = "0001 002 3 +4 5 6 07 8 0009\n" * 586

# A word of two digits and a byte of text is text.
CASES += [
    ("two digits run into text", "1 12x\n", "", 1, text(1, 2, "12x")),
]

# A word of zeros alone at the very end is read byte by byte and is 0; a
# long number with a sign, past the word that is kept, is shown from its
# first significant digit on its own line.
CASES += [
    ("a count of zeros at the very end", "1 0 9 0 7 2 8 3 00", "CGB 6\n", 0,
     ""),
    *[("%s, leading zeros and %d nines" % (s, k),
       "\n\n%s%s%s\n" % (s, "0" * 20, "9" * k), "", 1,
       "binsort: line 3: count 1 of 9 %s%s... is outside -2147483648 to "
       "2147483647\n" % (s, "9" * 19)) for s in "+-" for k in (30, 70)],
]

# --lines holds each case to its line: a count missing or extra is bad
# input at its line, where without the option every later case shifts.
CASES += [
    ("a count missing, without --lines: the cases shift",
     "1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7 8 9\n", "BCG 22\n", 1, ends(2, 9)),
    ("--lines: a count missing", "1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7 8 9\n",
     "", 1, "binsort: line 1: line ends before count 9 of 9\n", ["--lines"]),
    ("--lines: a case cut after its first count",
     "1 2 3 4 5 6 7 8 9\n1\n2 3 4 5 6 7 8 9\n", "BCG 30\n", 1,
     "binsort: line 2: line ends before count 2 of 9\n", ["--lines"]),
    ("a count extra, without --lines: the cases shift",
     "1 2 3 4 5 6 7 8 9 10\n1 2 3 4 5 6 7 8\n", "BCG 30\nBCG 24\n", 0, ""),
    ("--lines: a count extra", "1 2 3 4 5 6 7 8 9 10\n1 2 3 4 5 6 7 8\n",
     "", 1, 'binsort: line 1: "10" follows count 9 of 9 on its line\n',
     ["--lines"]),
    ("--strict --lines: text on the line of a case", "0 0 0 0 0 0 0 0 0 #\n", "", 1,
     'binsort: line 1: "#" follows count 9 of 9 on its line\n',
     ["--strict", "--lines"]),
]
