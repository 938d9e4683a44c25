#!/usr/bin/env python3
"""Run a program against its table of cases, byte for byte.

usage: casetable.py EXE TABLE

TABLE is a Python file that sets CASES, a list of rows

    (name, stdin, stdout, status, stderr[, args])

stdin and stdout are str or bytes (stdin may also be harness.CLOSED or
an open descriptor, such as a pty), status is the exit status, stderr a
regular expression that the whole of standard error must match ("" means
that standard error stays empty; "." does not match a line break), and
args, where given, the program's arguments.
A program that never reads its input sets READS_INPUT = False. LONG_INPUT,
where a table sets it, is an input whose answers fill more than 4 KiB; it
is also written in pieces, cut inside words, each a block of its own for
the program, and must be answered as it is whole.
AT_ONCE, where a table sets it, is a list of conversations, each a list
of (input, answer) steps: every answer must come while the input stays
open, before the next step is written.

Besides the table, every program is held to the conventions that the
nine share: an argument gets the usage line and status 2; output that
cannot be written (/dev/full) and input that cannot be read (a
directory) get status 1 and one line "NAME: ..." on standard error;
endless text (/dev/zero) ends the run at once; a message comes after
the answers written before it; and the first case is answered while the
input stays open, as are AT_ONCE's.
"""

import os
import random
import re
import runpy
import stat
import sys

import harness


def describe(fd):
    """What an open descriptor given as stdin is, for a failure report."""
    fd = fd if isinstance(fd, int) else fd.fileno()
    mode = os.fstat(fd).st_mode
    return ("a directory" if stat.S_ISDIR(mode) else "a terminal"
            if os.isatty(fd) else "a device" if stat.S_ISCHR(mode)
            else "an open file")


def check(exe, row, stdout_file=None):
    """Run one row; return a list of what went wrong."""
    name, stdin, want_out, want_status, want_err = row[:5]
    args = row[5] if len(row) > 5 else ()
    status, out, err = harness.run(exe, stdin, args, stdout_file)
    want_out = harness.as_bytes(want_out)
    wrong = []
    if status != want_status:
        wrong.append(lambda: print("  status: want %s, got %s"
                                   % (want_status,
                                      harness.status_text(status))))
    if stdout_file is None and out != want_out:
        wrong.append(lambda: harness.report("stdout", want_out, out))
    if not re.fullmatch(want_err.encode(), err):
        wrong.append(lambda: print("  stderr: want /%s/, got\n%s" % (
            want_err, harness.indent(harness.show(err)))))
    # A message must follow every answer written before it, so the answers
    # are flushed first; one shared pipe shows the order.
    if (not wrong and status != 0 and err and stdout_file is None
            and isinstance(stdin, (bytes, str))):
        merged = harness.run(exe, stdin, args, merge=True)[1]
        if merged != out + err:
            wrong.append(lambda: harness.report(
                "stdout and stderr through one pipe", out + err, merged))
    if wrong:
        print("FAIL %s" % name)
        shown = (harness.show(harness.as_bytes(stdin), 20)
                 if isinstance(stdin, (bytes, str)) else "(closed)"
                 if stdin is harness.CLOSED else "(%s)" % describe(stdin))
        print("  --- stdin\n" + harness.indent(shown))
        for w in wrong:
            w()
    return not wrong


def conventions(name, table):
    """The rows that every program shares, made from its own table."""
    reads = table.get("READS_INPUT", True)
    usage = "usage: %s%s\n" % (name, " < input" if reads else "")
    message = re.escape(name) + r": [^\n]+\n"
    rows = [("argument gets the usage line", "", "", 2, re.escape(usage),
             ["extra"])]
    if reads:
        rows.append(("unreadable input", os.open(os.curdir, os.O_RDONLY),
                     "", 1, message))
        # NUL bytes without end are text where the first case would begin:
        # the run ends there, without reading the rest.
        rows.append(("endless text ends the run", open("/dev/zero", "rb"),
                     "", 0, ""))
    # Any row with output shows that a failed write is not success; the
    # table's LONG_INPUT, whose answers fill more than one buffer, shows it
    # for a write that fails while the run goes on.
    full = next(r for r in table["CASES"] if r[2] and r[3] == 0)
    to_full = [("output to a full disk: " + full[0], full[1], "", 1, message)]
    if "LONG_INPUT" in table:
        to_full.append(("long output to a full disk", table["LONG_INPUT"],
                        "", 1, message))
    return rows, to_full


def at_once(name, table):
    """The conversations that must be answered while the input stays open:
    the first case of the table that is answered with status 0, and the
    table's AT_ONCE."""
    first = next(r for r in table["CASES"] if r[2] and r[3] == 0
                 and isinstance(r[1], (bytes, str)))
    # The line break ends the case's last word, as more input would.
    talks = [("answered while the input stays open: " + first[0],
              [(harness.as_bytes(first[1]) + b"\n", first[2])])]
    talks += [("answered while the input stays open: %d" % k, steps)
              for k, steps in enumerate(table.get("AT_ONCE", []), 1)]
    return talks


def converse(exe, title, steps):
    wrong = harness.converse(exe, steps)
    if wrong:
        send, want, got = wrong
        print("FAIL %s" % title)
        print("  --- input written, which stays open\n"
              + harness.indent(harness.show(send, 20)))
        harness.report("stdout within 30 s", want, got)
    return not wrong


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


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: casetable.py EXE TABLE")
    exe, path = sys.argv[1:]
    name = os.path.basename(exe)
    table = runpy.run_path(path)
    own, to_full = conventions(name, table)
    passed = failed = 0
    for row in list(table["CASES"]) + own:
        ok = check(exe, row)
        passed, failed = passed + ok, failed + (not ok)
    if table.get("READS_INPUT", True):
        oks = [converse(exe, title, steps)
               for title, steps in at_once(name, table)]
        if "LONG_INPUT" in table:
            oks.append(blocks(exe, table))
        passed, failed = passed + oks.count(True), failed + oks.count(False)
    with open("/dev/full", "wb") as full:
        for row in to_full:
            ok = check(exe, row, full)
            passed, failed = passed + ok, failed + (not ok)
    harness.finish(passed, failed)


if __name__ == "__main__":
    main()
