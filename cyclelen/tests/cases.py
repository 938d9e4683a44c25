# cyclelen: pairs of bounds in, "first second longest" out, 32-bit steps.
# A bad pair writes nothing of itself; every earlier line is still written.
from harness import WRAPPER, cannot_read, read_fails_after


def refused(what):
    return "cyclelen: %s\n" % what


B32 = "is outside -2147483648 to 2147483647"


CASES = [
    # name, stdin, stdout, status, stderr
    ("four ranges", "1 10\n150 250\n201 210\n900 999\n",
     "1 10 20\n150 250 128\n201 210 89\n900 999 174\n", 0, ""),
    ("bounds in either order, written back as read", "10 1\n",
     "10 1 20\n", 0, ""),
    ("single start values", "1 1\n22 22\n", "1 1 1\n22 22 16\n", 0, ""),
    # The unbounded sequences are longer: 184 and 330 values.
    ("wrap-around shortens", "159487 159487\n376831 376831\n",
     "159487 159487 246\n376831 376831 195\n", 0, ""),
    ("the first million", "1 999999\n", "1 999999 525\n", 0, ""),
    ("sign and leading zeros are not written back", "+5 007\n",
     "5 7 17\n", 0, ""),
    # -3 -1 are 4294967293 to 4294967295; 2863311531 wraps to 2 at once.
    ("negative bounds stand for values near 2^32",
     "-3 -1\n-1431655765 -1431655765\n-2147483648 -2147483640\n",
     "-3 -1 241\n-1431655765 -1431655765 3\n-2147483648 -2147483640 253\n",
     0, ""),
    # 3586423035 has the longest sequence of any 32-bit start value.
    ("the longest of all", "-708544261 -708544261\n",
     "-708544261 -708544261 811\n", 0, ""),
    ("upper bound at the top of the range",
     "2147483600 2147483647\n2147483647 2147483647\n",
     "2147483600 2147483647 317\n2147483647 2147483647 227\n", 0, ""),
    ("neighbours of values that never reach 1",
     "1431655764 1431655764\n1431655766 1431655766\n-477218588 -477218580\n",
     "1431655764 1431655764 34\n1431655766 1431655766 192\n"
     "-477218588 -477218580 196\n", 0, ""),
    ("layout carries no meaning", "  1\n\n10 150\t250\r\n201\v210 900\f999",
     "1 10 20\n150 250 128\n201 210 89\n900 999 174\n", 0, ""),

    # Endings: nothing but white space, or a non-number, where a pair begins.
    ("empty input", "", "", 0, ""),
    ("only white space", " \n\t\n", "", 0, ""),
    ("non-number where a pair begins", "1 10\nend 5 6\n", "1 10 20\n", 0, ""),
    ("--strict: a comma between the bounds is bad input", "1 10\n1,10\n",
     "1 10 20\n", 1, 'cyclelen: line 2: first bound "1,10" is not a number\n',
     ["--strict"]),
    ("a lone sign where a pair begins", "1 10 - 5\n", "1 10 20\n", 0, ""),
    # A token is a number only as a whole; digits then text are text.
    ("text after digits where a pair begins", "1 10\n2.9 5\n", "1 10 20\n",
     0, ""),
    ("hex is not a number where a pair begins",
     "1 10 0x10 5", "1 10 20\n", 0, ""),

    # Bad input: the line of the offending word, and which bound it is.
    ("lone number at the end", "1 10\n7\n", "1 10 20\n", 1,
     refused("line 2: input ends before second bound")),
    # A line break at the very end closes the last line; it opens none.
    ("lone number, then an empty line", "1 10\n7\n\n", "1 10 20\n", 1,
     refused("line 3: input ends before second bound")),
    ("pair cut short by a non-number", "1 10\n7 x\n", "1 10 20\n", 1,
     refused('line 2: second bound "x" is not a number')),
    ("a sign without digits cuts a pair short", "1 10\n7 -x\n", "1 10 20\n",
     1, refused('line 2: second bound "-x" is not a number')),
    ("text after digits cuts a pair short", "1 2 1\n\n2.9\n", "1 2 2\n", 1,
     refused('line 3: second bound "2.9" is not a number')),
    ("the whole token is quoted", "1 12x 3 4\n", "", 1,
     refused('line 1: second bound "12x" is not a number')),
    # Quoted text never carries a raw byte to the terminal.
    ("a NUL in quoted text", b"\n7 \0abc", "", 1,
     refused('line 2: second bound "\\000abc" is not a number')),
    ("an escape sequence in quoted text", b"7 \033[31mred", "", 1,
     refused('line 1: second bound "\\033[31mred" is not a number')),
    ("quote, backslash and a high byte in quoted text", b'7 a"b\\c\xff', "",
     1, refused('line 1: second bound "a\\042b\\134c\\377" is not a number')),
    ("twenty bytes of text are quoted whole", "7 " + "x" * 20, "", 1,
     refused('line 1: second bound "' + "x" * 20 + '" is not a number')),
    ("longer text is quoted cut short", "7 " + "y" * 5000, "", 1,
     refused('line 1: second bound "' + "y" * 20 + '..." is not a number')),
    ("bound just above the range", "1 10\n2147483648 1\n", "1 10 20\n", 1,
     refused("line 2: first bound 2147483648 " + B32)),
    ("bound just below the range", "1\n-2147483649\n", "", 1,
     refused("line 2: second bound -2147483649 " + B32)),
    ("a long number is shown cut short", "1 " + "9" * 5000 + "\n", "", 1,
     refused("line 1: second bound " + "9" * 20 + "... " + B32)),
    ("twenty digits are shown whole", "1 " + "9" * 20 + "\n", "", 1,
     refused("line 1: second bound " + "9" * 20 + " " + B32)),
    ("a number out of range is shown without its leading zeros",
     "1 -" + "0" * 30 + "2147483649\n", "", 1,
     refused("line 1: second bound -2147483649 " + B32)),
    ("leading zeros do not make a number long",
     "0000000000000000000000001 00000000000000000000000022\n"
     "-" + "0" * 30 + "2147483648 -2147483648\n",
     "1 22 21\n-2147483648 -2147483648 32\n", 0, ""),
]

# The pty's data is read, then EIO: inside a bound, after the first bound,
# and inside text where a pair begins.  Nothing of the pair is written.
CASES += [("read error after " + repr(data),
           lambda data=data: read_fails_after(b"1 10\n" + data),
           "1 10 20\n", 1, cannot_read("cyclelen"))
          for data in (b"1 2", b"1 ", b"abc")]

# Each of these ranges holds a start value that runs into 0.  The widest
# would take hours to search, so it shows that the range is refused first.
# The message is on the line of the second bound.
STUCK = [
    ("0 0", 2, "0 to 0 holds start value 0"),
    ("5\n-5", 3, "-5 to 5 holds start value 0"),
    ("1431655765 1431655765", 2,
     "1431655765 to 1431655765 holds start value 1431655765"),
    ("-1431655760 -1431655770", 2, "-1431655770 to -1431655760 holds "
     "-1431655766, start value 2863311530"),
    ("-477218589 -477218589", 2,
     "-477218589 to -477218589 holds -477218589, start value 3817748707"),
    ("-2147483648 2147483647", 2, "-2147483648 to 2147483647 holds "
     "-1431655766, start value 2863311530"),
]
CASES += [("range holding a value that never reaches 1: " + pair,
           "1 10\n%s\n3 4\n" % pair, "1 10 20\n", 1,
           refused("line %d: range %s, which never reaches 1"
                   % (line, message)))
          for pair, line, message in STUCK]

# The first answer comes before the long search of the second range, and
# before the searches of many ranges that are each a little short of the
# million start values that lead to a flush: it waits for a million or two
# (0.05 s here, under a second with valgrind), never for all 300 (13 s).
AT_ONCE = [[("1 10\n1 60000000\n", "1 10 20\n")],
           [("1 999999\n" * 300, "1 999999 525\n", 10 if WRAPPER else 3)]]

# Some 20 KiB of answers, for a write that fails mid-run.
LONG_INPUT = "1 10\n" * 2000

# A word of two digits and a byte of text is text, and a number that wraps
# modulo 2^64 to one in range is out of range.
CASES += [
    ("two digits run into text", "1 12x\n", "", 1,
     'cyclelen: line 1: second bound "12x" is not a number\n'),
    ("2^64 + 1, which wraps to 1 in 64 bits", "2 18446744073709551617\n",
     "", 1, "cyclelen: line 1: second bound 18446744073709551617 is outside "
     "-2147483648 to 2147483647\n"),
]
CASES += [
    # Just past the 64-bit values, where they stand in the block.
    *[("%s, just past 64 bits" % w, "1 %s\n" % w, "", 1,
       "cyclelen: line 1: second bound %s is outside -2147483648 to "
       "2147483647\n" % w)
      for w in ("9223372036854775808", "-9223372036854775809")],
]

# A word of zeros alone at the very end is read byte by byte and is 0; a
# long number with a sign, past the word that is kept, is shown from its
# first significant digit on its own line.
CASES += [
    ("a lone 0 at the very end", "00", "", 1,
     refused("line 1: input ends before second bound")),
    ("a 0 at the very end as the second bound", "1 00", "", 1,
     refused("line 1: range 0 to 1 holds start value 0, which never "
             "reaches 1")),
    *[("%s, leading zeros and %d nines" % (s, k),
       "\n\n%s%s%s\n" % (s, "0" * 20, "9" * k), "", 1,
       refused("line 3: first bound %s%s... %s" % (s, "9" * 19, B32)))
      for s in "+-" for k in (30, 70)],
]

# --lines holds each pair to its line: a number missing or extra is bad
# input at its line, where without the option every later pair shifts.
CASES += [
    ("a number missing, without --lines: the pairs shift",
     "1 10\n100\n200 300\n", "1 10 20\n100 200 125\n", 1,
     refused("line 3: input ends before second bound")),
    ("--lines: a number missing", "1 10\n100\n200 300\n", "1 10 20\n", 1,
     refused("line 2: line ends before second bound"), ["--lines"]),
    ("a number extra, without --lines: the pairs shift",
     "1 10 5\n100 200\n", "1 10 20\n5 100 119\n", 1,
     refused("line 2: input ends before second bound")),
    ("--lines --strict: a number extra", "1 10 5\n100 200\n", "", 1,
     refused('line 1: "5" follows second bound on its line'),
     ["--lines", "--strict"]),
    # The layout is checked before the range: the case is not answered.
    ("--lines: text after a range that never reaches 1", "0 5 x\n", "", 1,
     refused('line 1: "x" follows second bound on its line'), ["--lines"]),
    ("--lines: blank lines, blanks and no last line break",
     "\n1 10 \t\r\n\n\n100\t200", "1 10 20\n100 200 125\n", 0, "",
     ["--lines"]),
]
