#!/usr/bin/env python3
"""Run a program against its table of cases, byte for byte.

usage: casetable.py EXE TABLE [PAGE]

TABLE is a Python file that sets CASES, a list of rows

    (name, stdin, stdout, status, stderr[, args])

stdin and stdout are str or bytes (stdin may also be harness.CLOSED, an
open descriptor, or a function that gives one when the row runs, such as
lambda: read_fails_after(data): a row that needs a terminal where none can
be opened is skipped, named with the reason, and the rest of the table
runs), status is the exit status, and args,
where given, the program's arguments.  stderr is the exact text that the
program writes on standard error ("" where it writes nothing), compared
byte for byte; only where the text really varies is it a compiled
pattern (re.compile), which must match the whole of standard error.
Whether the program reads input is told by its sample input alone: a
program that reads has NAME/example.in beside its tests/, and the runner
sets READS_INPUT in the table from that (load()). LONG_INPUT,
where a table sets it, is an input whose answers fill more than 4 KiB; it
is also written in pieces, cut inside words, each a block of its own for
the program, and must be answered as it is whole; the conventions of
waiting output and of input handed back below use it too.
AT_ONCE, where a table sets it, is a list of conversations, each a list
of (input, answer) steps: every answer must come while the input stays
open, before the next step is written; a step (input, answer, seconds)
wants its answer, which more may follow, within that many seconds.
HANDED_BACK, where a table sets it, is a list of rows (name, stdin,
stdout, rest): a run on a file that ends normally before its end leaves
rest, the bytes after the last number used, for the next reader.

PAGE is the program's manual page, which --help quotes: NAME/NAME.1
beside the table's directory unless given (an installed page, say, which
may be gzipped).  --version must write the version that SUITE_VERSION, or
the first line of the file SUITE_VERSION_FILE, gives; without either, the
base version with any build's suffix (version_line()).

Besides its own rows, every table runs the conventions that the programs
share: each is a named check below, and CONVENTIONS lists them all, in
the order they run, each with the programs it holds for; a check that
needs a case takes the table's first answered row.  Every row given its
input as bytes whose status is not 0 also shows, through one pipe for
both, that its message comes after the answers written before it.
"""

import errno
import os
import random
import re
import runpy
import stat
import sys

import harness
import manpage
import programs

STACK = 24 * 1024  # bytes, as "ulimit -s 24" sets it


def describe(fd):
    """What an open descriptor given as stdin is, for a failure report."""
    fd = fd if isinstance(fd, int) else fd.fileno()
    mode = os.fstat(fd).st_mode
    return ("a directory" if stat.S_ISDIR(mode) else "a terminal"
            if os.isatty(fd) else "a device" if stat.S_ISCHR(mode)
            else "an open file")


def shown_err(want):
    if isinstance(want, re.Pattern):
        return " /%s/" % want.pattern
    return "\n" + harness.indent(harness.show(harness.as_bytes(want)))


def check(exe, row, stdout_file=None, stack=None):
    """Run one row; return a list of what went wrong."""
    name, stdin, want_out, want_status, want_err = row[:5]
    args = row[5] if len(row) > 5 else ()
    if callable(stdin):
        stdin = stdin()
    status, out, err = harness.run(exe, stdin, args, stdout_file,
                                   stack=stack)
    wrong = []
    if status != want_status:
        wrong.append(lambda: print("  status: want %s, got %s"
                                   % (want_status,
                                      harness.status_text(status))))
    # Standard output is a pattern only where it varies by build: --version.
    if stdout_file is None and not harness.stderr_matches(want_out, out):
        if isinstance(want_out, re.Pattern):
            wrong.append(lambda: print("  stdout: want%s\n  got\n%s" % (
                shown_err(want_out), harness.indent(harness.show(out)))))
        else:
            wrong.append(lambda: harness.report(
                "stdout", harness.as_bytes(want_out), out))
    if not harness.stderr_matches(want_err, err):
        wrong.append(lambda: print("  stderr: want%s\n  got\n%s" % (
            shown_err(want_err), harness.indent(harness.show(err)))))
    if (not wrong and status != 0 and err and stdout_file is None
            and stack is None and isinstance(stdin, (bytes, str))):
        merged = harness.misordered(exe, stdin, out, err, args)
        if merged is not None:
            wrong.append(lambda: harness.report(
                "stdout and stderr through one pipe", out + err, merged))
    if wrong:
        print("FAIL %s" % name)
        if args:
            print("  --- arguments: %s" % " ".join(args))
        shown = (harness.show(harness.as_bytes(stdin), 20)
                 if isinstance(stdin, (bytes, str)) else "(closed)"
                 if stdin is harness.CLOSED else "(%s)" % describe(stdin))
        print("  --- stdin\n" + harness.indent(shown))
        for w in wrong:
            w()
    return not wrong


def first_answered(table):
    """The first row whose input, as bytes, gets answers and status 0."""
    return next(r for r in table["CASES"] if r[2] and r[3] == 0
                and isinstance(r[1], (bytes, str)))


def page_beside(name, table_path):
    """NAME/NAME.1, the page in the source tree beside the table's
    directory."""
    return os.path.join(os.path.dirname(os.path.dirname(
        os.path.abspath(table_path))), name + ".1")


def page_name_line(page):
    """The NAME line of the program's manual page, as the reader sees it."""
    lines = manpage.read(page).splitlines()
    start = lines.index(".SH NAME") + 1
    text = []
    for line in lines[start:]:
        if line.startswith(".SH"):
            break
        if not line.startswith("."):
            text.append(manpage.plain(line))
    return " ".join(text)


def page_first_sentence(page):
    """The first sentence of the page's DESCRIPTION, which says what one
    case is: its text lines up to the first that ends a sentence."""
    lines = manpage.read(page).splitlines()
    text = []
    for line in lines[lines.index(".SH DESCRIPTION") + 1:]:
        if line.startswith("."):
            break
        text.append(manpage.plain(line))
        if line.endswith("."):
            return " ".join(text)
    return "(no sentence opens the DESCRIPTION of %s)" % page


def version_line(name):
    """What NAME --version must write: the exact version of the build, as
    SUITE_VERSION or the first line of the file SUITE_VERSION_FILE gives
    it; without either, as for programs installed from any commit, a
    pattern: the base version, alone or with a build's suffix, such as
    1.1.0+5.g123abcd or 1.1.0+0~g123abcd.dirty."""
    exact = os.environ.get("SUITE_VERSION")
    if not exact and os.environ.get("SUITE_VERSION_FILE"):
        with open(os.environ["SUITE_VERSION_FILE"], encoding="utf-8") as f:
            exact = f.readline().strip()
    if exact:
        return "%s (numfilters) %s\n" % (name, exact)
    return re.compile(r"%s \(numfilters\) %s\n" % (
        re.escape(name),
        programs.build_version(programs.base_version(harness.TOP)).pattern))


# The programs that a convention holds for: EVERY all of them, READING
# those that read input, FIXED those that do not, LONG the reading programs
# whose table sets LONG_INPUT.
EVERY, READING, FIXED, LONG = "every", "reading", "fixed", "long"


def holds_for(programs, table):
    reads = table.get("READS_INPUT", True)
    return {EVERY: True, READING: reads, FIXED: not reads,
            LONG: reads and "LONG_INPUT" in table}[programs]


def usage_line(name, reads):
    """The usage line of a program that reads input, or of one that does
    not."""
    return "usage: %s %s\n" % (name, "[--strict] [--lines] [--] < input" if reads
                               else "[--]")


def page_synopsis(page):
    """The first form of the program's SYNOPSIS, as the reader sees it: the
    words of its lines up to the first break, those of an alternating macro
    such as .RB run together."""
    lines = manpage.read(page).splitlines()
    words = []
    for line in lines[lines.index(".SH SYNOPSIS") + 1:]:
        if line.startswith((".br", ".SH")):
            break
        macro, _, rest = line.partition(" ")
        args = [a.strip('"') for a in re.findall(r'"[^"]*"|\S+', rest)]
        words.append(manpage.plain(
            (" " if macro in (".B", ".I") else "").join(args)))
    return " ".join(words)


def operand(reads):
    """Why an operand is refused, with %s for the operand as quoted."""
    return 'unexpected argument "%%s": %s' % (
        "the cases are read from standard input" if reads
        else "it takes no arguments")


UNKNOWN = 'unknown option "%s"'
ALONE = 'option "%s" must be the only argument'


def row(stdin, stdout, status, stderr, args=(), to_full=False):
    """A convention that is one row of a table's form, run as the table's
    rows are, with its title for a name: stdin may also be a function of
    the program that gives it, called only when the row runs; with
    to_full, the answers go to /dev/full."""
    def run(exe, title):
        given = stdin(exe) if callable(stdin) else stdin
        if not to_full:
            return check(exe, (title, given, stdout, status, stderr, args))
        with open("/dev/full", "wb") as full:
            return check(exe, (title, given, stdout, status, stderr, args),
                         full)
    return run


class Program:
    """What the conventions take of one program: its name, table and page,
    its usage line, --help and --version texts, and the table's first
    answered row (first), whose stdin, stdout, status and stderr are
    as_first."""

    def __init__(self, name, table, page):
        self.name, self.table, self.page = name, table, page
        self.reads = table.get("READS_INPUT", True)
        self.usage = usage_line(name, self.reads)
        self.help = "%s%s\n%sSee the manual page %s(1).\n" % (
            self.usage, page_name_line(page),
            page_first_sentence(page) + "\n" if self.reads else "", name)
        self.version = version_line(name)
        self.first = first_answered(table)
        self.case, self.as_first = self.first[1], self.first[1:5]
        self.long = table.get("LONG_INPUT")
        self.full = harness.cannot_write(name)
        # Text where a case would begin is reported as any word that is not
        # a number: its role is the program's own.
        self.role = r"%s: line 1: [^\n\"]+ " % name
        self.made = {}

    def repeated(self, exe):
        """LONG_INPUT repeated past 64 KiB of answers, and those answers,
        made once."""
        if exe not in self.made:
            self.made[exe] = repeated(exe, self.table)
        return self.made[exe]

    def refused(self, *cases):
        """Each (args, why) as a part: status 2, the message, the usage
        line."""
        return [("arguments %s: %s" % (args, why),
                 row("", "", 2, "%s: %s\n%s" % (self.name, why, self.usage),
                     args)) for args, why in cases]


# The conventions.  Each is a function of the Program that returns its
# parts, each (title, run): run(exe, title) returns whether the part
# passed, or a list of that for each of its pieces.  CONVENTIONS below runs
# them in its order, each for the programs it names.

def open_case(p):
    """The case that the conventions take, the table's first answered row,
    leaves the run open, as a terminating 0 would not: given twice, it is
    answered twice.  A case that ended the run itself would make every
    check of what follows it (the end of input typed after it, a failed
    write while the input stays open) prove nothing."""
    return [("the first answered case leaves the run open: " + p.first[0],
             lambda exe, title: leaves_open(exe, title, p))]


def usage_is_synopsis(p):
    """The usage line is the first form of the SYNOPSIS of the program's
    manual page (PAGE, or NAME/NAME.1 beside the table's directory)."""
    return [("the usage line is the first form of the SYNOPSIS",
             lambda exe, title: synopsis(title, p.usage,
                                         page_synopsis(p.page)))]


def help_and_version(p):
    """--help writes the usage line, the page's NAME line, for a reading
    program the first sentence of its DESCRIPTION, and a pointer to the
    page; --version the version (version_line()); a lone -- is no
    argument."""
    return [("--help", row("", p.help, 0, "", ["--help"])),
            ("--version", row("", p.version, 0, "", ["--version"])),
            ("a lone -- is no argument: " + p.first[0],
             row(*p.as_first, ["--"]))]


def read_nothing(p):
    """--help and --version answer at once, and read nothing: a case
    waiting on the input is not answered after them."""
    return [("%s with the first case waiting on its input: %s"
             % (args[0], p.first[0]), row(p.case, out, 0, "", args))
            for args, out in ((["--help"], p.help),
                              (["--version"], p.version))]


def refused(p):
    """Anything else gets status 2 and one message, why, then the usage
    line: an operand (an argument that does not begin with "-", "-" alone,
    or any after a lone "--"), an option that it does not know, and a known
    one out of place.  The first that cannot stand where it does is the one
    said, quoted as text is."""
    said = operand(p.reads)
    return p.refused(
        (["extra"], said % "extra"), (["-"], said % "-"),
        (["extra", "-x"], said % "extra"),
        (["--", "--help"], said % "--help"),
        (["--", "--strict"], said % "--strict"),
        (["--", "--lines"], said % "--lines"), (["--", "--"], said % "--"),
        (["a\x01\"\\\xe9" + "b" * 30],
         said % ("a\\001\\042\\134\\303\\251" + "b" * 14 + "...")),
        ([" "], said % "\\040"),
        (["-h"], UNKNOWN % "-h"), (["--helpx"], UNKNOWN % "--helpx"),
        (["-x", "extra"], UNKNOWN % "-x"),
        (["-" + "x" * 19], UNKNOWN % ("-" + "x" * 19)),
        (["--help", "extra"], ALONE % "--help"),
        (["--version", "--help"], ALONE % "--version"))


def refused_with_strict(p):
    """--strict and --lines, known to a reading program, are each given
    once, in either order, and leave --help and --version out of place."""
    twice = 'option "%s" is given twice'
    return p.refused(
        (["--strict", "--help"], ALONE % "--help"),
        (["--strict", "--version"], ALONE % "--version"),
        (["--strict", "--strict"], twice % "--strict"),
        (["--strict", "extra"], operand(p.reads) % "extra"),
        (["--strict", "--", "--"], operand(p.reads) % "--"),
        (["--lines", "--help"], ALONE % "--help"),
        (["--lines", "--strict", "--version"], ALONE % "--version"),
        (["--lines", "--lines"], twice % "--lines"),
        (["--strict", "--lines", "--strict"], twice % "--strict"),
        (["--lines", "--strict", "--lines"], twice % "--lines"),
        (["--lines", "extra"], operand(p.reads) % "extra"),
        (["--", "--lines", "--strict"], operand(p.reads) % "--lines"),
        (["--lines", "--", "--strict"], operand(p.reads) % "--strict"))


def strict_unknown(p):
    """--strict and --lines are no options of a program that reads
    nothing."""
    return p.refused((["--strict"], UNKNOWN % "--strict"),
                     (["--strict", "--help"], UNKNOWN % "--strict"),
                     (["--lines"], UNKNOWN % "--lines"))


def strict(p):
    """--strict, alone or before a lone --: text where the first case would
    begin is bad input; its end and the mark stay as they are."""
    marked = harness.MARK + harness.as_bytes(p.case)
    return [
        ("--strict: " + p.first[0], row(*p.as_first, ["--strict"])),
        ("--strict --: " + p.first[0],
         row(*p.as_first, ["--strict", "--"])),
        ("--strict, a byte-order mark at the start: " + p.first[0],
         row(marked, *p.as_first[1:], ["--strict"])),
        ("--strict: text where the first case would begin",
         row("\t end 1 2\n", "", 1,
             re.compile(p.role + r'"end" is not a number\n'), ["--strict"])),
        ("--strict: endless text is bad input",
         row(lambda exe: open("/dev/zero", "rb"), "", 1,
             re.compile(p.role + r'"(\\000){20}\.\.\." is not a number\n'),
             ["--strict"]))]


def lines(p):
    """--lines, alone, with --strict in either order, or before a lone --:
    text where the first case would begin still ends the run silently,
    and is bad input with --strict; the end of input is the end.  The
    conversations of LINES_AT_ONCE, where the table has them, each answer
    once the line of its case has ended while the input stays open."""
    text = re.compile(p.role + r'"end" is not a number\n')
    return [
        ("--lines: text where the first case would begin",
         row("\t end 1 2\n", "", 0, "", ["--lines"])),
        ("--lines --: empty input", row("", "", 0, "", ["--lines", "--"])),
        ("--lines --strict: text where the first case would begin",
         row("\t end 1 2\n", "", 1, text, ["--lines", "--strict"])),
        ("--strict --lines --: text where the first case would begin",
         row("\n\nend\n", "", 1,
             re.compile(p.role.replace("line 1", "line 3")
                        + r'"end" is not a number\n'),
             ["--strict", "--lines", "--"]))] + [
        # An answer waits for the rest of its line, and no longer.
        ("--lines: answered while the input stays open, once its line has "
         "ended: %d" % k,
         lambda exe, title, s=s: converse(exe, title, s, ["--lines"]))
        for k, s in enumerate(p.table.get("LINES_AT_ONCE", []))]


def start_of_input(p):
    """A byte-order mark before the first case, as editors write it at the
    start of a file, is not a word; a read that fails is reported, after
    part of a mark too, whose bytes are waited for until they differ from
    it."""
    marked = harness.MARK + harness.as_bytes(p.case)
    return [
        ("a byte-order mark at the start: " + p.first[0],
         row(marked, *p.as_first[1:])),
        ("unreadable input",
         row(lambda exe: os.open(os.curdir, os.O_RDONLY), "", 1,
             harness.cannot_read(p.name, errno.EISDIR))),
        ("a read that fails after part of a byte-order mark",
         row(lambda exe: harness.read_fails_after(harness.MARK[:2]), "",
             1, harness.cannot_read(p.name)))]


def part_of_a_mark(p):
    """The end of input after part of a mark: that part is text where the
    first case would begin, so --strict reports it."""
    return [("the end of input after %d bytes of a byte-order mark%s"
             % (k, " (--strict)" * strict),
             row(harness.MARK[:k], "", strict,
                 re.compile(p.role + '"%s" is not a number\n'
                            % re.escape(show_octal(harness.MARK[:k])))
                 if strict else "", ["--strict"] * strict))
            for k in (1, 2) for strict in (0, 1)]


def typed_end_of_input(p):
    """The end of input typed on a terminal that stays open, alone or after
    a case whose last word it ends: the run ends there, and never reads
    the terminal again."""
    case, answer = harness.as_bytes(p.case), harness.as_bytes(p.first[2])
    return [("the end of input typed on a terminal that stays open",
             lambda exe, title: typed_end(exe, title, b"", b"")),
            ("the end of input typed after a case, on a terminal that "
             "stays open: " + p.first[0],
             lambda exe, title: typed_end(exe, title, case, answer))]


def mark_in_a_later_block(p):
    """Only a mark at the very start is one: in a later block of input its
    bytes are text where a case would begin."""
    return [("a byte-order mark in the next block after LONG_INPUT",
             lambda exe, title: later_mark(exe, title, p.table))]


def endless_text(p):
    """NUL bytes without end are text where the first case would begin,
    and the run ends there, without reading the rest."""
    return [("endless text ends the run",
             row(lambda exe: open("/dev/zero", "rb"), "", 0, ""))]


def small_stack(p):
    """The first case under a 24 KiB stack, as "ulimit -s 24" sets it; not
    under valgrind, which gives the program a main stack of at least a
    megabyte whatever the limit, so that there the row would prove
    nothing.  The sanitizers' build holds to it, and reports an
    overflow."""
    return [("under a 24 KiB stack: " + p.first[0],
             lambda exe, title: [] if harness.WRAPPER else check(
                 exe, (title,) + tuple(p.first[1:]), stack=STACK))]


def input_that_stays_open(p):
    """Answers that come while the input stays open: the first case's, its
    last word ended by a line break as more input would, and the
    conversations of AT_ONCE; and those of an input that is non-blocking
    and empty at first."""
    steps = [[(harness.as_bytes(p.case) + b"\n", p.first[2])]]
    steps += p.table.get("AT_ONCE", [])
    return [("answered while the input stays open: %s"
             % (k or p.first[0]),
             lambda exe, title, s=s: converse(exe, title, s))
            for k, s in enumerate(steps)] + [
        ("a non-blocking input whose data comes after 0.2 s: "
         + p.first[0], lambda exe, title: late_input(exe, title, p.table))]


def long_input(p):
    """LONG_INPUT in pieces, repeated on one terminal, and the rest of a
    file after it."""
    return [("LONG_INPUT in 40 pieces, each a block of its own",
             lambda exe, title: blocks(exe, p.table)),
            ("LONG_INPUT repeated past 64 KiB of answers, on one "
             "non-blocking terminal for input and output",
             lambda exe, title: one_terminal(exe, p.name, *p.repeated(exe))),
            ("the rest of a file after a normal end",
             lambda exe, title: handed_back(exe, p.table))]


SLOWLY = "to a non-blocking pipe, full at the start and read slowly"


def slow_help(p):
    """Output that must wait loses nothing: --help's."""
    return [("--help " + SLOWLY,
             lambda exe, title: slow_output(exe, title, "", ["--help"]))]


def slow_long(p):
    """LONG_INPUT's answers."""
    return [("LONG_INPUT " + SLOWLY,
             lambda exe, title: slow_output(exe, title, p.long, []))]


def slow_answer(p):
    """The answer of a program that reads nothing."""
    return [("the answer " + SLOWLY,
             lambda exe, title: slow_output(exe, title, "", []))]


def full_disk(p):
    """Output that cannot be written is not success: any row with output
    shows it."""
    return [("output to a full disk: " + p.first[0],
             row(p.case, "", 1, p.full, to_full=True)),
            ("output to a full disk while the input stays open: "
             + p.first[0], lambda exe, title: open_to_full(exe, title, p)),
            ("--help to a full disk",
             row("", "", 1, p.full, ["--help"], to_full=True))]


def long_to_full_disk(p):
    """LONG_INPUT, whose answers go out before the end of input is seen,
    shows it for a write that fails while the run goes on, and repeated
    past the output buffer (in main), for one that fails there."""
    return [("long output to a full disk",
             row(p.long, "", 1, p.full, to_full=True)),
            ("answers past the output buffer to a full disk",
             row(lambda exe: p.repeated(exe)[0], "", 1, p.full,
                 to_full=True))]


# The conventions in the order they run, each with the programs it holds
# for: the one place that says which.
CONVENTIONS = [
    (READING, open_case),
    (EVERY, usage_is_synopsis),
    (EVERY, help_and_version),
    (READING, read_nothing),
    (EVERY, refused),
    (READING, refused_with_strict),
    (FIXED, strict_unknown),
    (READING, strict),
    (READING, lines),
    (READING, start_of_input),
    (READING, part_of_a_mark),
    (READING, typed_end_of_input),
    (LONG, mark_in_a_later_block),
    (READING, endless_text),
    (EVERY, small_stack),
    (READING, input_that_stays_open),
    (LONG, long_input),
    (EVERY, slow_help),
    (LONG, slow_long),
    (FIXED, slow_answer),
    (EVERY, full_disk),
    (LONG, long_to_full_disk),
]


def conventions(name, table, page):
    """The parts of the conventions that hold for the program, in the order
    they run, each (title, run)."""
    p = Program(name, table, page)
    return [part for programs, convention in CONVENTIONS
            if holds_for(programs, table) for part in convention(p)]


def synopsis(title, usage, form):
    if usage == "usage: %s\n" % form:
        return True
    print("FAIL %s" % title)
    print("  usage line: %s  SYNOPSIS:   %s" % (usage, form))
    return False


def show_octal(b):
    """Bytes as a message shows a word: those that are not printable ASCII
    as octal escapes."""
    return "".join(chr(c) if 32 < c < 127 and c not in b'"\\'
                   else "\\%03o" % c for c in b)


def typed_end(exe, title, case, want, seconds=20):
    """case, its last word not ended, then the end-of-file character typed
    on a terminal that stays open until the program ends: it must end with
    status 0 and its answers within seconds, not wait for more."""
    data = case.rstrip()
    got, out = harness.run_on_pty(exe, data + harness.VEOF if data else b"",
                                  timeout=seconds)
    if got == 0 and out == want:
        return True
    print("FAIL " + title)
    print("  --- typed, then the end-of-file character\n"
          + harness.indent(harness.show(data, 20)))
    print("  status: want 0, got %s" % ("still running after %d s"
                                       % seconds if got is None
                                       else harness.status_text(got)))
    harness.report("terminal", want, out)
    return False


def leaves_open(exe, title, p):
    once = harness.as_bytes(p.case).rstrip() + b"\n"
    want = harness.as_bytes(p.first[2]) * 2
    status, out, err = harness.run(exe, once * 2)
    if (status, out, err) == (0, want, b""):
        return True
    print("FAIL " + title)
    print("  the table's first answered row ends the run itself, as a "
          "terminating 0 does: put first a row whose input the end of input "
          "ends, so that the conventions that take it reach past it")
    print("  status: want 0, got %s" % harness.status_text(status))
    harness.report("stdout, the case given twice", want, out)
    return False


def converse(exe, title, steps, args=()):
    wrong = harness.converse(exe, steps, args=args)
    if wrong:
        send, want, got, seconds = wrong
        print("FAIL %s" % title)
        print("  --- input written, which stays open\n"
              + harness.indent(harness.show(send, 20)))
        harness.report("stdout within %s s" % seconds, want, got)
    return not wrong


def late_input(exe, title, table):
    """A non-blocking standard input that is empty at first: the program
    waits for the data that comes a moment later, and answers it."""
    row = first_answered(table)
    status, out, err = harness.run_late(exe, row[1])
    want = harness.as_bytes(row[2])
    if (status, out, err) == (0, want, b""):
        return True
    print("FAIL " + title)
    print("  status: want 0, got %s" % harness.status_text(status))
    if out != want:
        harness.report("stdout", want, out)
    if err:
        print("  --- stderr\n" + harness.indent(harness.show(err)))
    return False


def later_mark(exe, title, table):
    """LONG_INPUT, then in a block of its own a byte-order mark and
    LONG_INPUT again: the first is answered, and the run ends at the
    mark."""
    head = harness.as_bytes(table["LONG_INPUT"]).rstrip() + b"\n"
    got = harness.run_in_pieces(exe, head + harness.MARK + head,
                                [len(head)], pause=0.2)
    want = (0, harness.run(exe, head)[1])
    if got == want:
        return True
    print("FAIL " + title)
    print("  status: want 0, got %s" % harness.status_text(got[0]))
    harness.report("stdout", want[1], got[1])
    return False


def blocks(exe, table):
    """LONG_INPUT written in 40 pieces, cut at seeded places, many of them
    inside words, reads as it does whole: a word cut by the end of a block
    is read whole."""
    data = harness.as_bytes(table["LONG_INPUT"])
    cuts = sorted(random.Random(len(data)).sample(range(1, len(data)), 40))
    status, want, _ = harness.run(exe, data)
    got = harness.run_in_pieces(exe, data, cuts)
    if status == 0 and got == (0, want):
        return True
    print("FAIL LONG_INPUT in 40 pieces, cut after bytes %s" % cuts)
    print("  status: whole %s, in pieces %s"
          % (status, harness.status_text(got[0])))
    harness.report("stdout", want, got[1])
    return False


def open_to_full(exe, title, p, seconds=20):
    """The first case, its last word ended, on a pipe that stays open, its
    answers to a full disk: the failed write ends the run at once, with
    the message and status 1, and the program waits for no more input."""
    r, w = os.pipe()
    try:
        os.write(w, harness.as_bytes(p.case).rstrip() + b"\n")
        with open("/dev/full", "wb") as full:
            status, _, err = harness.run(exe, r, stdout=full,
                                         timeout=seconds)
    finally:
        os.close(r)
        os.close(w)
    if status == 1 and err == harness.as_bytes(p.full):
        return True
    print("FAIL " + title)
    print("  status: want 1, got %s" % ("still running after %d s" % seconds
                                       if status is None
                                       else harness.status_text(status)))
    print("  stderr: want\n%s\n  got\n%s" % (
        harness.indent(p.full.rstrip("\n")),
        harness.indent(harness.show(err))))
    return False


def slow_output(exe, title, stdin, args):
    """Answers that find a non-blocking output full are waited for, not
    lost: the program's output pipe is full when it starts, then read
    slowly."""
    want = harness.run(exe, stdin, args)[1]
    got = harness.run_slow_output(exe, stdin, args)
    if got == (0, want, b""):
        return True
    print("FAIL " + title)
    print("  status: want 0, got %s" % (
        "none: hung, killed after %d s" % harness.TIMEOUT if got[0] is None
        else harness.status_text(got[0])))
    harness.report("stdout", want, got[1])
    if got[2]:
        print("  --- stderr\n" + harness.indent(harness.show(got[2])))
    return False


def repeated(exe, table):
    """LONG_INPUT, one copy to a line, repeated until its answers fill more
    than the 64 KiB that a program's output buffer or a pipe holds, and
    those answers."""
    data = harness.as_bytes(table["LONG_INPUT"]).rstrip() + b"\n"
    once = harness.run(exe, data)[1]
    copies = 65536 // max(len(once), 1) + 2
    return data * copies, once * copies


def one_terminal(exe, name, data, want):
    """LONG_INPUT, repeated until its answers fill more than 64 KiB, on one
    non-blocking terminal for input, output and messages, read slowly: all
    the answers, status 0; with --strict and text after it, the message
    after all the answers, status 1."""
    message = re.compile(br"%s: line \d+: [^\n\"]+ \"end\" is not a number\n"
                         % name.encode())
    oks = []
    for title, args, more, status in (
            ("", [], b"", 0),
            (" with --strict and text after it", ["--strict"], b"end\n", 1)):
        got, out = harness.run_on_pty(exe, data + more, args)
        rest = out[len(want):]
        oks.append(got == status and out.startswith(want)
                   and (message.fullmatch(rest) if status else not rest))
        if not oks[-1]:
            print("FAIL LONG_INPUT repeated, %d bytes of answers, on one "
                  "non-blocking terminal%s" % (len(want), title))
            print("  status: want %d, got %s"
                  % (status, harness.status_text(got)))
            harness.report("terminal", want, out)
    return oks


def handed_back(exe, table):
    """A run on a file that stops before its end leaves the rest to the
    next reader of the file, from just past the last number used; one that
    fails leaves the file where it stopped reading."""
    first = first_answered(table)
    head = harness.as_bytes(first[1]).rstrip()
    long = harness.as_bytes(table["LONG_INPUT"]).rstrip()
    # The text stands in the second block of input, the number in the first.
    gap = b" " * (65536 + 5 - len(long)) + b"\nend\n"
    edge = b" " * (65535 - len(long)) + b"\nx"
    rows = [
        ("text after the first case: " + first[0], head + b"\ntail 1 2\n",
         first[2], b"\ntail 1 2\n"),
        ("text where the first case would begin", b"end\n1 2\n", "",
         b"end\n1 2\n"),
        ("text after a byte-order mark", harness.MARK + b"end\n", "",
         harness.MARK + b"end\n"),
        ("text in the next block after LONG_INPUT", long + gap,
         harness.run(exe, long)[1], gap),
        # The last block holds one byte, the text: a read of one byte is
        # counted as any other.
        ("text alone in a block of one byte after LONG_INPUT", long + edge,
         harness.run(exe, long)[1], edge),
    ] + list(table.get("HANDED_BACK", []))
    oks = []
    for title, stdin, want_out, want_rest in rows:
        got = harness.run_then_rest(exe, stdin)
        want = (0, harness.as_bytes(want_out), b"",
                harness.as_bytes(want_rest))
        oks.append(got == want)
        if not oks[-1]:
            print("FAIL the rest of a file after a normal end: " + title)
            print("  --- stdin\n" + harness.indent(
                harness.show(harness.as_bytes(stdin), 20)))
            print("  status: want 0, got %s" % harness.status_text(got[0]))
            harness.report("stdout", want[1], got[1])
            harness.report("rest of the file", want[3], got[3])
    got = harness.run_then_rest(exe, b"end\n1 2\n", ["--strict"])
    oks.append(got[0] == 1 and got[3] == b"")
    if not oks[-1]:
        print("FAIL a run that fails hands nothing back: --strict, text "
              "where the first case would begin")
        print("  status: want 1, got %s" % harness.status_text(got[0]))
        harness.report("rest of the file", b"", got[3])
    return oks


def load(path):
    """The table of cases at path, with READS_INPUT set from whether the
    program has a sample input: the one place that tells."""
    table = runpy.run_path(path)
    if "READS_INPUT" in table:
        sys.exit("%s sets READS_INPUT: whether the program reads input is "
                 "told by its example.in alone" % path)
    table["READS_INPUT"] = programs.reads_beside(path)
    return table


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: casetable.py EXE TABLE [PAGE]")
    exe, path = sys.argv[1:3]
    name = os.path.basename(exe)
    page = sys.argv[3] if len(sys.argv) == 4 else page_beside(name, path)
    table = load(path)
    test = name + ".cases"

    def attempt(title, run):
        """A row or a convention, or its skip where it needs what this
        machine lacks; the rest of the table runs all the same."""
        try:
            passed = run()
        except harness.Unavailable as e:
            passed = harness.skip_check(test, title, str(e))
        return passed if isinstance(passed, list) else [passed]

    oks = []
    for case in table["CASES"]:
        oks += attempt(case[0], lambda: check(exe, case))
    for title, run in conventions(name, table, page):
        oks += attempt(title, lambda: run(exe, title))
    harness.finish(oks.count(True), oks.count(False), oks.count(None))


if __name__ == "__main__":
    main()
