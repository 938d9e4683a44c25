# minpath: the worked cases, the tie and wrap-around rules, the limits, and
# every kind of bad input.  A message is one line; earlier answers stay.


from harness import cannot_read, read_fails_after
import limits

MAX, MIN = 2**63 - 1, -2**63
ROWS, COLUMNS = limits.minpath.rows, limits.minpath.columns
M, N = ROWS[1], COLUMNS[1]

# M rows by N columns, the largest case, 1 everywhere but a diagonal of 0
# that steps down a row per column and wraps from row M to row 1.
DIAG = [[0 if (j - i) % M == 0 else 1 for j in range(N)] for i in range(M)]
LIMITS = ("%d %d\n" % (M, N)
          + "".join(" ".join(map(str, r)) + "\n" for r in DIAG),
          " ".join(str(j % M + 1) for j in range(N)) + "\n0\n")

MSG = "minpath: %s\n"
W64 = "-9223372036854775808 to 9223372036854775807"
ROWS_OUT = "row count %%s is outside %d to %d" % ROWS
COLUMNS_OUT = "column count %%s is outside %d to %d" % COLUMNS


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
    ("%d rows by %d columns" % (M, N), LIMITS[0], LIMITS[1], 0, ""),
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
] + [
    # A number is a whole word: "2.9" or "0x10" is text, not 2 or 0.
    ("%s where a case begins ends the run" % word, "1 1 5\n%s 1 1 7" % word,
     "1\n5\n", 0, "") for word in ["end", "2.9", "0x10"]
] + [
    ("--strict: text where a case begins is bad input", "1 1 5\nend 1 1 7",
     "1\n5\n", 1, MSG % 'line 2: row count "end" is not a number',
     ["--strict"]),
] + [
    # Bad input: the earlier case is answered, nothing of the bad one, and
    # the message names the line of the offending word and its role.
    (what, "1 1 5\n" + stdin, "1\n5\n", 1, MSG % ("line %s" % message))
    for what, stdin, message in [
        ("%d rows" % (ROWS[0] - 1), "%d 3" % (ROWS[0] - 1),
         "2: " + ROWS_OUT % (ROWS[0] - 1)),
        ("%d rows" % (M + 1), "\n%d 1" % (M + 1), "3: " + ROWS_OUT % (M + 1)),
        ("negative rows", "-1 1", "2: " + ROWS_OUT % -1),
        ("rows beyond 32 bits", "2147483648 1",
         "2: " + ROWS_OUT % 2147483648),
        ("rows with leading zeros, out of range", "0" * 20 + "99999999999 1",
         "2: " + ROWS_OUT % 99999999999),
        ("%d columns" % (COLUMNS[0] - 1), "1 %d" % (COLUMNS[0] - 1),
         "2: " + COLUMNS_OUT % (COLUMNS[0] - 1)),
        ("%d columns" % (N + 1), "1\r\n%d" % (N + 1),
         "3: " + COLUMNS_OUT % (N + 1)),
        ("columns below 32 bits", "1 -2147483649",
         "2: " + COLUMNS_OUT % -2147483649),
        ("input ends after the row count", "3", "2: input ends before column"
         " count"),
        # A line break at the very end closes the last line; it opens none.
        ("input ends on a line break", "3\n", "2: input ends before column"
         " count"),
        ("input ends on an empty line", "3\n\n", "3: input ends before"
         " column count"),
        ("text as the column count", "3 x",
         '2: column count "x" is not a number'),
        ("1e3 as the column count", "1 1e3",
         '2: column count "1e3" is not a number'),
        ("input ends among the weights", "2 2\n1 2\n3\n",
         "4: input ends before weight (row 2, column 2)"),
        ("text among the weights", "2 2 1 2.5 3 4",
         '2: weight (row 1, column 2) "2.5" is not a number'),
        ("2.9 as the last weight", "1 2\n1\n2.9",
         '4: weight (row 1, column 2) "2.9" is not a number'),
        ("text glued to the last weight", "1 1 5x",
         '2: weight (row 1, column 1) "5x" is not a number'),
        ("a lone sign among the weights", "1 2 1 - 2",
         '2: weight (row 1, column 2) "-" is not a number'),
        ("weight just above 64 bits", "1 2 1 %d" % (MAX + 1),
         "2: weight (row 1, column 2) %d is outside %s" % (MAX + 1, W64)),
        ("weight just below 64 bits", "1 1 %d" % (MIN - 1),
         "2: weight (row 1, column 1) %d is outside %s" % (MIN - 1, W64)),
        # A number out of range is shown with its sign as written, without
        # its leading zeros, cut to 20 bytes; text is cut alike, inside the
        # quotes, and a byte that is not printable, the quote and the
        # backslash are escaped.
        ("plus sign and leading zeros, out of range",
         "1 1 +0000009223372036854775808",
         "2: weight (row 1, column 1) +9223372036854775808 is outside "
         + W64),
        ("an endless weight", "1 1 -" + "9" * 5000,
         "2: weight (row 1, column 1) -" + "9" * 19
         + "... is outside " + W64),
        ("control bytes are escaped", "1 1 \x1b[2J" + "z" * 40,
         r'2: weight (row 1, column 1) "\033[2J' + "z" * 16
         + '..." is not a number'),
    ]
] + [
    ("a NUL, a quote, a backslash and a high byte are escaped",
     b'1 1 5\n1 1 a\0"\\\xff', "1\n5\n", 1,
     MSG % (r'line 2: weight (row 1, column 1) "a\000\042\134\377"'
            " is not a number")),
    ("a byte-order mark inside a case is text", b"1 2 5 \xef\xbb\xbf7", "", 1,
     MSG % (r'line 1: weight (row 1, column 2) "\357\273\2777" is not a'
            " number")),
    # A read error right after the last weight, inside its word, and
    # inside text where a case begins: nothing of the case is written.
    ("a read error after a case's last number",
     lambda: read_fails_after(b"1 1 5 1 1 7"), "1\n5\n", 1,
     cannot_read("minpath")),
    ("a read error inside text where a case begins",
     lambda: read_fails_after(b"1 1 5 end"), "1\n5\n", 1,
     cannot_read("minpath")),
]

# Each case is answered, and flushed, before more input arrives.
AT_ONCE = [[("2 3 1 2 3 3 2 1\n", "1 1 2\n4\n"), ("1 1 -7\n", "1\n-7\n")]]

# 5000 bytes of answers, past 4 KiB; words of several bytes, for the runner
# to cut between blocks.
LONG_INPUT = "03 0004 5 1 +9 2 4 07 1 8 6 3 -0 001\n" * 500

# A word of two digits and a byte of text is text, and a number that wraps
# modulo 2^64 to one in range is out of range.
CASES += [
    ("two digits run into text", "1 2 12x\n", "", 1,
     'minpath: line 1: weight (row 1, column 1) "12x" is not a number\n'),
    ("2^64 + 1, which wraps to 1 in 64 bits", "2 18446744073709551617\n",
     "", 1, "minpath: line 1: column count 18446744073709551617 is outside "
     "1 to 101\n"),
]

# A word of zeros alone at the very end is read byte by byte and is 0; a
# long number with a sign, past the word that is kept, is shown from its
# first significant digit on its own line.
CASES += [
    ("a weight of zeros at the very end", "1 1 00", "1\n0\n", 0, ""),
    *[("%s, leading zeros and %d nines" % (s, k),
       "\n\n%s%s%s\n" % (s, "0" * 20, "9" * k), "", 1,
       "minpath: line 3: row count %s%s... is outside 1 to 11\n"
       % (s, "9" * 19)) for s in "+-" for k in (30, 70)],
]

# --lines: a case wholly on one line, or its counts alone on a line and a
# row to each line after.  A weight missing or extra, a row cut short or too
# long is bad input at its line, where without the option the later weights
# and cases shift.
LINES = "3 4\n5 1 9 2\n4 7 1 8\n6 3 2 1\n\n2 2 1 2 3 1\r\n1 1 5"
CASES += [
    ("--lines: both layouts, a blank line between cases, CR LF, no last "
     "line break", LINES, "2 1 2 3\n7\n1 2\n2\n1\n5\n", 0, "", ["--lines"]),
    ("a weight missing, without --lines: the cases shift",
     "2 2 1 2 3\n1 1 7\n", "1 2\n2\n", 1,
     MSG % "line 2: input ends before weight (row 1, column 1)"),
    ("--lines: a weight missing from a case on one line",
     "2 2 1 2 3\n1 1 7\n", "", 1,
     MSG % "line 1: line ends before weight (row 2, column 2)", ["--lines"]),
    ("a weight extra, without --lines: the cases shift",
     "1 1 5 6\n1 1 7\n", "1\n5\n", 1,
     MSG % "line 2: input ends before weight (row 3, column 1)"),
    ("--lines: a weight extra after a case on one line",
     "1 1 5 6\n1 1 7\n", "", 1,
     MSG % 'line 1: "6" follows weight (row 1, column 1) on its line',
     ["--lines"]),
    ("a row cut short, without --lines", "2 2\n1 2\n3\n1 1 7\n", "1 2\n2\n",
     1, MSG % "line 4: input ends before weight (row 1, column 1)"),
    ("--lines: a row cut short", "2 2\n1 2\n3\n1 1 7\n", "", 1,
     MSG % "line 3: line ends before weight (row 2, column 2)", ["--lines"]),
    ("a row too long, without --lines", "2 2\n1 2 3\n1\n", "1 2\n2\n", 0, ""),
    ("--strict --lines: a row too long", "2 2\n1 2 3\n1\n", "", 1,
     MSG % 'line 2: "3" follows weight (row 1, column 2) on its line',
     ["--strict", "--lines"]),
    ("--lines: the counts alone, then the weights on one line",
     "2 2\n1 2 3 1\n", "", 1,
     MSG % 'line 2: "3" follows weight (row 1, column 2) on its line',
     ["--lines"]),
    ("--lines: a blank line inside a case", "1 1 5\n2 2\n1 2\n\n3 1\n",
     "1\n5\n", 1, MSG % "line 4: line ends before weight (row 2, column 1)",
     ["--lines"]),
    ("--lines: the counts split over lines", "2\n2 1 2 3 1\n", "", 1,
     MSG % "line 1: line ends before column count", ["--lines"]),
    ("--lines: the last row cut by the end of input", "2 2\n1 2\n3", "", 1,
     MSG % "line 3: input ends before weight (row 2, column 2)", ["--lines"]),
]

# Under --lines a case is answered once the line of its last row has ended,
# while the input stays open.
LINES_AT_ONCE = [[("2 3\n1 2 3\n", ""), ("3 2 1", ""), ("\n", "1 1 2\n4\n"),
                  ("1 1 -7\n", "1\n-7\n")]]
