# minpath: the worked cases, the tie and wrap-around rules, the limits, and
# every kind of bad input.  A message is one line; earlier answers stay.


from harness import read_fails_after

MAX, MIN = 2**63 - 1, -2**63

# 11 rows by 101 columns, 1 everywhere but a diagonal of 0 that steps down
# a row per column and wraps from row 11 to row 1.
DIAG = [[0 if (j - i) % 11 == 0 else 1 for j in range(101)]
        for i in range(11)]
LIMITS = ("11 101\n" + "".join(" ".join(map(str, r)) + "\n" for r in DIAG),
          " ".join(str(j % 11 + 1) for j in range(101)) + "\n0\n")

MSG = r"minpath: %s\n"


CASES = [
    # name, stdin, stdout, status, stderr
    ("3 by 4", "3 4\n5 1 9 2\n4 7 1 8\n6 3 2 1\n", "2 1 2 3\n7\n", 0, ""),
    ("tie inside the sweep: 1 1 2 before 1 2 2", "2 3 1 2 3 3 2 1",
     "1 1 2\n4\n", 0, ""),
    ("one row: the path stays in it", "1 4 3 -1 4 1", "1 1 1 1\n7\n", 0, ""),
    ("one column: lowest row of the smallest weight", "4 1 7 2 9 2",
     "2\n2\n", 0, ""),
    ("wrap upward: row 1 to row 3", "3 3 1 9 9 9 9 1 9 1 9",
     "1 3 2\n3\n", 0, ""),
    ("wrap downward: row 3 to row 1 on a tie", "3 2 9 0 9 5 1 0",
     "3 1\n1\n", 0, ""),
    ("two rows, negative cost, row 1 on a tie", "2 2 -5 3 -5 -3",
     "1 2\n-8\n", 0, ""),
    # From row 1 the rows beside it are 11 and 2: 2 is the lower row.
    ("rows compare as numbers, 2 before 11",
     "11 2 0 9 0 0 " + "0 9 " * 8 + "0 0", "1 2\n0\n", 0, ""),
    ("a smaller case after a larger one sees none of its cells",
     "3 4 5 1 9 2 4 7 1 8 6 3 2 1\n2 3 1 2 3 3 2 1\n",
     "2 1 2 3\n7\n1 1 2\n4\n", 0, ""),
    ("11 rows by 101 columns", LIMITS[0], LIMITS[1], 0, ""),
    ("empty input", "", "", 0, ""),
    ("white space only", " \t\n\r\v\f\n", "", 0, ""),
    ("signs, leading zeros (not octal), any white space",
     "+2\t010\n" + "01 " * 10 + "\r\n" + "-0 " * 9 + "-008\f",
     "2 2 2 2 2 2 2 2 2 2\n-8\n", 0, ""),
    ("weights beyond 32 bits are exact",
     "2 2 4294967296 -8589934592 4294967295 -8589934593",
     "2 2\n-4294967298\n", 0, ""),
    ("the extreme weights are read", "2 1 %d %d" % (MAX, MIN),
     "2\n%d\n" % MIN, 0, ""),
    ("a cost beyond 64 bits wraps around", "1 2 %d 1" % MAX,
     "1 1\n%d\n" % MIN, 0, ""),
    # Row 1: MAX + 1 wraps below MAX + 0, so the wrapped sum is the cheapest.
    ("wrapped sums compare as signed", "2 2 %d 1 0 0" % MAX,
     "1 1\n%d\n" % MIN, 0, ""),
    # A number is a whole token: "2.9" or "0x10" is text, not 2 or 0.
    ("text where a case begins ends the run", "1 1 5\nend 7 7",
     "1\n5\n", 0, ""),
    ("a token like 2.9 where a case begins ends the run", "1 1 5 2.9 1 1 7",
     "1\n5\n", 0, ""),
    ("a token like 0x10 where a case begins ends the run", "0x10 1 5", "",
     0, ""),

    # Bad input: the earlier case is answered, nothing of the bad one.
    ("0 rows", "1 1 5 0 3", "1\n5\n", 1, MSG % "0 rows is outside 1 to 11"),
    ("12 rows", "12 1", "", 1, MSG % "12 rows is outside 1 to 11"),
    ("negative rows", "-1 1", "", 1, MSG % "-1 rows is outside 1 to 11"),
    ("rows beyond 32 bits", "1 1 5 2147483648 1", "1\n5\n", 1,
     MSG % "2147483648 rows is outside 1 to 11"),
    ("0 columns", "1 0", "", 1, MSG % "0 columns is outside 1 to 101"),
    ("102 columns", "1 1 5 1 102", "1\n5\n", 1,
     MSG % "102 columns is outside 1 to 101"),
    ("columns below 32 bits", "1 -2147483649", "", 1,
     MSG % "-2147483649 columns is outside 1 to 101"),
    ("input ends after the row count", "1 1 5 3", "1\n5\n", 1,
     MSG % "input ends before the column count"),
    ("text after the row count", "3 x", "", 1,
     MSG % r'"x" is not a column count'),
    ("a token like 1e3 as the column count", "1 1e3", "", 1,
     MSG % r'"1e3" is not a column count'),
    ("input ends among the weights", "1 1 5 2 2 1 2 3", "1\n5\n", 1,
     MSG % "input ends before the weight in row 2, column 2"),
    ("text among the weights", "1 1 5 2 2 1 2.5 3 4", "1\n5\n", 1,
     MSG % r'"2\.5" in row 1, column 2 is not a weight'),
    ("a token like 2.9 as the last weight", "1 2 1 2.9", "", 1,
     MSG % r'"2\.9" in row 1, column 2 is not a weight'),
    ("text glued to the last weight", "1 1 5x", "", 1,
     MSG % r'"5x" in row 1, column 1 is not a weight'),
    ("a lone sign among the weights", "1 2 1 - 2", "", 1,
     MSG % r'"-" in row 1, column 2 is not a weight'),
    ("weight just above 64 bits", "1 1 5 1 2 1 %d" % (MAX + 1), "1\n5\n", 1,
     MSG % ("weight %d in row 1, column 2 is outside the signed 64-bit range"
            % (MAX + 1))),
    ("weight just below 64 bits", "1 1 %d" % (MIN - 1), "", 1,
     MSG % ("weight %d in row 1, column 1 is outside the signed 64-bit range"
            % (MIN - 1))),
    # An out-of-range number is shown with its sign, without leading zeros.
    ("rows with leading zeros, out of range",
     "0" * 20 + "99999999999 1", "", 1,
     MSG % "99999999999 rows is outside 1 to 11"),
    ("a weight with a plus sign and leading zeros, out of range",
     "1 1 +0000009223372036854775808", "", 1,
     MSG % (r"weight \+9223372036854775808 in row 1, column 1 is outside"
            r" the signed 64-bit range")),
    # The message shows 20 bytes; the rest of the token is read, and a byte
    # that is not printable, the quote and the backslash are escaped.
    ("an endless weight is cut short in the message",
     "1 1 -" + "9" * 5000, "", 1,
     MSG % (r"weight -" + "9" * 19 + r"\.\.\. in row 1, column 1 is outside"
            r" the signed 64-bit range")),
    ("control bytes in the message are escaped", "1 1 \x1b[2J" + "z" * 40,
     "", 1, MSG % (r'"\\033\[2J' + "z" * 16 + r'\.\.\." in row 1, column 1'
                   r" is not a weight")),
    ("a NUL, a quote, a backslash and a high byte are escaped",
     b'1 1 a\0"\\\xff', "", 1,
     MSG % r'"a\\000\\042\\134\\377" in row 1, column 1 is not a weight'),
    # A read error right after the last weight, inside its token, and
    # inside text where a case begins: nothing of the case is written.
    ("a read error after a case's last number",
     read_fails_after(b"1 1 5 1 1 7"), "1\n5\n", 1,
     MSG % "cannot read input: [^\n]+"),
    ("a read error inside text where a case begins",
     read_fails_after(b"1 1 5 end"), "1\n5\n", 1,
     MSG % "cannot read input: [^\n]+"),
]

# 5000 bytes of answers, more than one buffer.
LONG_INPUT = "3 4 5 1 9 2 4 7 1 8 6 3 2 1\n" * 500
