#!/usr/bin/env python3
"""The input and output layer's rarer system-call answers, through a
preloaded library (tests/interpose.cpp), byte for byte.

usage: interposed.py EXE TABLE LIBRARY

A program that installs no signal handler never sees EINTR, and a pipe
seldom cuts a byte-order mark, so the layer's retries and its wait for the
rest of a mark are reached here: the first read of standard input, the
first write to standard output and to standard error, and the first
poll(2), made while the input or the output waits, each fail with EINTR,
and the program answers as it does without them; with reads of one byte,
a byte-order mark before the first case of the table (its first answered
row, as the case table's conventions take it) is waited for and skipped,
a mark cut short is text where a case would begin, a read that fails
once inside a mark is reported, and a file is handed back from just past
the last number used, and a failed hand-back (but ESPIPE, a pipe's) is a
failed read.  The paths that fail are reached too: a write to
standard output that fails with EIO (the first, with a case and with text
after LONG_INPUT, with --strict and without, and the second, past the
first answers) and a poll that fails with ENOMEM (on a full output and on
an empty input) each get their message and status 1.  Every run must show
in the library's log that the change reached the program.

A program linked statically loads no library, so there the test says that
it is skipped and exits 77 (CTest's skip); a wrapper run by qemu-user is
given the library for the program it runs, not for itself.
"""

import contextlib
import errno
import os
import re
import struct
import sys
import tempfile

import casetable
import harness
from harness import MARK


def dynamic(exe):
    """Whether exe names a program interpreter, the dynamic linker that
    preloads libraries (a static-pie program names none)."""
    with open(exe, "rb") as f:
        head = f.read(64)
        if head[:4] != b"\x7fELF":
            sys.exit("%s is not an ELF program" % exe)
        order = "<" if head[5] == 1 else ">"
        if head[4] == 2:
            phoff, = struct.unpack_from(order + "Q", head, 0x20)
            size, count = struct.unpack_from(order + "HH", head, 0x36)
        else:
            phoff, = struct.unpack_from(order + "I", head, 0x1C)
            size, count = struct.unpack_from(order + "HH", head, 0x2A)
        f.seek(phoff)
        table = f.read(size * count)
    return any(struct.unpack_from(order + "I", table, k * size)[0] == 3
               for k in range(count))  # PT_INTERP


@contextlib.contextmanager
def interposed(library, log, **settings):
    """Programs run in this block get library, set by settings (SUITE_EINTR,
    SUITE_READ_MAX), and note what it changed in log."""
    saved = dict(os.environ)
    if harness.WRAPPER and os.path.basename(
            harness.WRAPPER[0]).startswith("qemu-"):
        os.environ["QEMU_SET_ENV"] = "LD_PRELOAD=" + library
    else:
        os.environ["LD_PRELOAD"] = library
    # AddressSanitizer wants to come first, which a preloaded library does.
    os.environ["ASAN_OPTIONS"] = ":".join(
        filter(None, [saved.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
    os.environ["SUITE_INTERPOSE_LOG"] = log
    os.environ.update({"SUITE_" + k: str(v) for k, v in settings.items()})
    open(log, "w").close()
    try:
        yield
    finally:
        os.environ.clear()
        os.environ.update(saved)


def checks(exe, name, table):
    """(title, settings, what the log must show, how the program is run,
    stdin, args, want as (status, stdout, stderr)) for each run."""
    reads = table.get("READS_INPUT", True)
    first = casetable.first_answered(table)
    stdin = harness.as_bytes(first[1]) if reads else b""
    answer = (0, harness.as_bytes(first[2]), b"")
    args, why = ["extra"], casetable.operand(reads) % "extra"
    refused = "%s: %s\n%s" % (name, why, casetable.usage_line(name, reads))
    rows = [
        ("the first write to standard output", {"EINTR": "write1"},
         "write1", harness.run, stdin, [], answer),
        ("the first write to standard error: a usage message",
         {"EINTR": "write2"}, "write2", harness.run, b"", args,
         (2, b"", refused.encode())),
        ("poll while a non-blocking output is full",
         {"EINTR": "poll"}, "poll", harness.run_slow_output, stdin, [],
         answer),
        # A wait that fails is reported as the write or read it was for.
        ("poll fails while a non-blocking output is full",
         {"POLL_ENOMEM": 1}, "poll failed", harness.run_slow_output, stdin,
         [], (1, b"", harness.cannot_write(name, errno.ENOMEM))),
    ]
    if not reads:
        return rows
    # A write that fails, wherever the answers go out: the first, which
    # is where the input is waited for (or a program's own flush of a
    # line); the first when text stands after LONG_INPUT, which --strict
    # reports and which otherwise ends the run; and the second, past the
    # answers of one write, whose lines stay written.
    failed = (1, b"", harness.cannot_write(name, errno.EIO))
    after = stdin.rstrip() + b"\nend\n"
    long = harness.as_bytes(table.get("LONG_INPUT", first[1]))
    text_after = long.rstrip() + b"\nend\n"
    rows += [
        ("the first write to standard output fails: " + first[0],
         {"WRITE_EIO": 1}, "write failed", harness.run, stdin, [], failed),
        ("the first write fails: text after LONG_INPUT, --strict",
         {"WRITE_EIO": 1}, "write failed", harness.run, text_after,
         ["--strict"], failed),
        ("the first write fails: text after LONG_INPUT ends the run",
         {"WRITE_EIO": 1}, "write failed", harness.run, text_after, [],
         failed),
        ("poll fails while a non-blocking input is empty",
         {"POLL_ENOMEM": 1}, "poll failed", late, stdin, [],
         (1, b"", harness.cannot_read(name, errno.ENOMEM))),
        # Read one byte at a time, a file is handed back from just past
        # the last number used, as it is read in blocks.
        ("the rest of a file after a normal end, one byte a read",
         {"READ_MAX": 1}, "read cut", harness.run_then_rest,
         after.replace(b"end", b"tail 1 2"), [],
         answer + (b"\ntail 1 2\n",)),
        # The hand-back after a normal end: on a pipe lseek fails with
        # ESPIPE, which is no fault; any other failure is a failed read,
        # after the answers.  Both numbers are the same on every Linux
        # architecture (EOVERFLOW, say, is not).
        ("the hand-back fails with ESPIPE, as on a pipe",
         {"LSEEK_ERRNO": errno.ESPIPE}, "lseek failed", harness.run, after,
         [], answer),
        ("the hand-back fails with EINVAL",
         {"LSEEK_ERRNO": errno.EINVAL}, "lseek failed", harness.run,
         after, [],
         (1, answer[1], harness.cannot_read(name, errno.EINVAL))),
    ]
    if "LONG_INPUT" in table:
        data, whole = casetable.repeated(exe, table)

        def some_lines(out):
            """the answers of the first write: whole lines, not all"""
            return (0 < len(out) < len(whole) and whole.startswith(out)
                    and out.endswith(b"\n"))
        rows.append(
            ("the second write to standard output fails: LONG_INPUT "
             "repeated", {"WRITE_EIO": 2}, "write failed", harness.run,
             data, [], (1, some_lines, failed[2])))
    text = re.compile(r'%s: line 1: [^\n"]+ "\\357\\273[^"]*" is not a '
                      r"number\n" % name)
    return rows + [
        ("the first read", {"EINTR": "read"}, "read", harness.run, stdin,
         [], answer),
        ("poll while a non-blocking input is empty", {"EINTR": "poll"},
         "poll", late, stdin, [], answer),
        ("a byte-order mark, one byte a read", {"READ_MAX": 1}, "read cut",
         harness.run, MARK + stdin, [], answer),
        ("a byte-order mark cut short, one byte a read", {"READ_MAX": 1},
         "read cut", harness.run, MARK[:2] + stdin, [], (0, b"", b"")),
        ("a byte-order mark cut short, one byte a read, --strict",
         {"READ_MAX": 1}, "read cut", harness.run, MARK[:2] + stdin,
         ["--strict"], (1, b"", text)),
        # The read fails once, and the rest of the mark and the case
        # would come after it: the failure is reported, never taken for
        # the end of a mark cut short.
        ("a read that fails once inside a byte-order mark",
         {"READ_MAX": 1, "READ_EIO": 3}, "read failed", harness.run,
         MARK + stdin, [], (1, b"", b"%s: cannot read input: "
                            b"Input/output error\n" % name.encode())),
    ]


def late(exe, stdin, args):
    assert not args
    return harness.run_late(exe, stdin)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: interposed.py EXE TABLE LIBRARY")
    exe, path, library = sys.argv[1:]
    name = os.path.basename(exe)
    if not dynamic(exe):
        print("SKIPPED: %s is linked statically and loads no library, so "
              "its rarer system-call answers are not tested here" % name)
        sys.exit(77)
    oks = []
    with tempfile.TemporaryDirectory() as tmp:
        log = os.path.join(tmp, "log")
        for title, settings, shows, how, stdin, args, want in checks(
                exe, name, casetable.load(path)):
            with interposed(os.path.abspath(library), log, **settings):
                status, out, err, *rest = how(exe, stdin, args)
            with open(log) as f:
                noted = f.read().splitlines()
            reached = shows in noted
            out_right = (want[1](out) if callable(want[1])
                         else out == want[1])
            right = (status == want[0] and out_right
                     and harness.stderr_matches(want[2], err)
                     and rest == list(want[3:]))
            oks.append(reached and right)
            if oks[-1]:
                continue
            print("FAIL %s: %s" % (", ".join(
                "%s=%s" % s for s in settings.items()), title))
            if args:
                print("  --- arguments: %s" % " ".join(args))
            print("  --- stdin\n" + harness.indent(harness.show(stdin, 20)))
            if not reached:
                print("  the library did not reach the program: its log "
                      "has %s, not %r" % (noted, shows))
            if status != want[0]:
                print("  status: want %s, got %s"
                      % (want[0], harness.status_text(status)))
            if callable(want[1]) and not out_right:
                print("  stdout: want %s\n  got\n%s" % (
                    want[1].__doc__ or "", harness.indent(harness.show(out))))
            elif not out_right:
                harness.report("stdout", want[1], out)
            if rest != list(want[3:]):
                harness.report("rest of the file", want[3], rest[0])
            if not harness.stderr_matches(want[2], err):
                print("  stderr: want%s\n  got\n%s" % (
                    casetable.shown_err(want[2]),
                    harness.indent(harness.show(err))))
    harness.finish(oks.count(True), oks.count(False))


if __name__ == "__main__":
    main()
