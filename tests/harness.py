"""Running one program as a whole process and reporting differences.

Shared by the case tables (casetable.py), the randomized comparisons
(each program's tests/reference.py) and the sweep (sweep.py).  Every
comparison is byte for byte.
"""

import argparse
import difflib
import errno
import importlib.util
import os
import random
import re
import resource
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import threading
import time
import tty

import programs

TIMEOUT = 60  # seconds; generous for the sanitizer build and valgrind
TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MARK = b"\xef\xbb\xbf"  # a UTF-8 byte-order mark

# A command to run each program under, such as valgrind's memcheck.
WRAPPER = os.environ.get("SUITE_WRAPPER", "").split()
if WRAPPER and not shutil.which(WRAPPER[0]):
    sys.exit("%s is not installed: install it, or run the tests without "
             "it (ctest --preset release)" % WRAPPER[0])

CLOSED = object()  # stdin value: the program starts with descriptor 0 closed


def _closed_stdin():
    os.close(0)


def shell_path(bindir, tmp, commands):
    """PATH for commands that a shell runs, first a directory in tmp with a
    shim for each of the suite's programs that runs the one in bindir,
    under the wrapper where one is set.  A shell that finds a program of
    bindir missing or unable to run would go on to one of that name further
    on the PATH, such as an installed package; a shim never does, and each
    program that the commands name is run once with --version here first,
    so that one missing from bindir, or that cannot be executed there,
    ends the test with a message."""
    bindir = os.path.abspath(bindir)
    shims = os.path.join(tmp, "shims")
    os.mkdir(shims)
    for name in programs.programs(TOP):
        exe = os.path.join(bindir, name)
        if any(re.search(r"(?<![\w./-])%s(?![\w.-])" % name, c)
               for c in commands):
            try:
                status, out, err = run(exe, args=["--version"])
            except OSError as e:
                status, err = None, str(e).encode()
            if status != 0 or not out:
                sys.exit("%s cannot be run from %s: status %s %s"
                         % (name, bindir, status, err.decode("latin-1")[:300]))
        with open(os.path.join(shims, name), "w") as f:
            f.write("#!/bin/sh\nexec %s \"$@\"\n"
                    % shlex.join([*WRAPPER, exe]))
        os.chmod(os.path.join(shims, name), 0o755)
    return shims + os.pathsep + os.environ["PATH"]


class Unavailable(Exception):
    """A check needs what this machine does not have, such as a terminal
    where no /dev/pts is mounted: its text says what, for the check's
    skip (skip_check())."""


def openpty():
    """os.openpty(), or Unavailable where no terminal can be made, as in a
    chroot without /dev/pts mounted."""
    try:
        return os.openpty()
    except OSError as e:
        raise Unavailable("it needs a terminal, and none can be opened here "
                          "(%s; is /dev/pts mounted?)" % e.strerror) from None


def read_fails_after(data):
    """Standard input that gives data and then fails with EIO: the master
    side of a raw pty whose slave side wrote data and closed.  A table
    calls it in a row's stdin function, so that a missing terminal skips
    that row alone."""
    master, slave = openpty()
    tty.setraw(slave)
    os.write(slave, data)
    os.close(slave)
    return master


def cannot_read(name, code=errno.EIO):
    """The whole message of a read that fails with code: read_fails_after()
    gives EIO, a closed standard input EBADF, a directory EISDIR."""
    return "%s: cannot read input: %s\n" % (name, os.strerror(code))


def cannot_write(name, code=errno.ENOSPC):
    """The whole message of a write that fails with code (/dev/full)."""
    return "%s: cannot write output: %s\n" % (name, os.strerror(code))


def stderr_matches(want, err):
    """Whether standard error is want: the exact text (str or bytes), or,
    where the text really varies, a compiled pattern that must match all of
    it (a str pattern is matched against the bytes read as Latin-1)."""
    if isinstance(want, re.Pattern):
        got = err if isinstance(want.pattern, bytes) else err.decode("latin-1")
        return want.fullmatch(got) is not None
    return as_bytes(want) == err


def run(exe, stdin=b"", args=(), stdout=None, merge=False, timeout=None,
        stack=None):
    """Run exe with the given stdin bytes (or CLOSED, or an open file).

    Returns (status, stdout bytes, stderr bytes); status is None on a time-out
    (timeout seconds, TIMEOUT by default).  stdout may name an open file to
    write to instead of a pipe; with merge, stderr goes to the same pipe as
    stdout, in the order written; stack, where given, is the program's stack
    limit in bytes, as "ulimit -s" sets it.
    """
    setup = []
    if stdin is CLOSED:
        kw = {"stdin": subprocess.DEVNULL}
        setup.append(_closed_stdin)
    elif isinstance(stdin, (bytes, str)):
        kw = {"input": as_bytes(stdin)}
    else:
        kw = {"stdin": stdin}
    if stack is not None:
        hard = resource.getrlimit(resource.RLIMIT_STACK)[1]
        setup.append(lambda: resource.setrlimit(resource.RLIMIT_STACK,
                                                (stack, hard)))
    if setup:
        kw["preexec_fn"] = lambda: [f() for f in setup]
    try:
        p = subprocess.run([*WRAPPER, exe, *args],
                           stdout=stdout or subprocess.PIPE,
                           stderr=subprocess.STDOUT if merge
                           else subprocess.PIPE, timeout=timeout or TIMEOUT,
                           **kw)
    except subprocess.TimeoutExpired as e:
        return None, e.stdout or b"", e.stderr or b""
    return p.returncode, p.stdout or b"", p.stderr or b""


def misordered(exe, stdin, out, err, args=(), timeout=None):
    """Whether a run that wrote out and then the message err writes the
    message before some of the answers, which are to be flushed first: one
    shared pipe shows the order.  Returns what came through it, or None
    where the order is right."""
    merged = run(exe, stdin, args, merge=True, timeout=timeout)[1]
    return None if merged == out + err else merged


def run_late(exe, data, delay=0.2):
    """Run exe on a non-blocking pipe that stays empty for delay seconds,
    then gets data and is closed.  Returns (status, stdout, stderr)."""
    r, w = os.pipe()
    os.set_blocking(r, False)
    try:
        p = subprocess.Popen([*WRAPPER, exe], stdin=r, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
    finally:
        os.close(r)
    time.sleep(delay)
    try:
        data = memoryview(as_bytes(data))
        while data:
            data = data[os.write(w, data):]
    except BrokenPipeError:
        pass
    os.close(w)
    try:
        out, err = p.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        p.kill()
        out, err = p.communicate()
        return None, out, err
    return p.returncode, out, err


def converse(exe, steps, wait=30, args=()):
    """Write each step's input to exe through a pipe that stays open, and
    read what comes back until the step's answer is there or nothing more
    comes for wait seconds.  A step (input, answer, seconds) instead wants
    its answer within that many seconds, and more may follow it.  Returns
    the first step whose answer did not come, as (input, answer, what came
    instead, seconds waited for), or None.  args are the program's."""
    p = subprocess.Popen([*WRAPPER, exe, *args], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        for step in steps:
            send, want = as_bytes(step[0]), as_bytes(step[1])
            within = step[2] if len(step) > 2 else None
            p.stdin.write(send)
            p.stdin.flush()
            got, deadline = b"", time.monotonic() + (within or 0)
            while len(got) < len(want):
                left = deadline - time.monotonic() if within else wait
                if left <= 0 or not select.select([p.stdout], [], [], left)[0]:
                    break
                more = os.read(p.stdout.fileno(), 65536)
                if not more:
                    break
                got += more
            if within:
                got = got[:len(want)]
            if got != want:
                return send, want, got, within or wait
        return None
    finally:
        p.kill()
        p.wait()


def run_in_pieces(exe, data, cuts, pause=0.01):
    """Run exe on data written through a pipe in pieces, cut at the given
    offsets, with a pause after each, so that each piece is a block of its
    own for the reader.  Returns (status, stdout bytes)."""
    p = subprocess.Popen([*WRAPPER, exe], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = []
    reader = threading.Thread(target=lambda: out.append(p.stdout.read()))
    reader.start()
    try:
        for a, b in zip([0] + cuts, cuts + [len(data)]):
            p.stdin.write(data[a:b])
            p.stdin.flush()
            time.sleep(pause)
        p.stdin.close()
    except BrokenPipeError:
        pass
    try:
        status = p.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        p.kill()
        status = None
    reader.join()
    return status, out[0] if out else b""


def load(name, path):
    """The Python file at path, imported as the module name."""
    where = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(where)
    where.loader.exec_module(module)
    return module


def spell(rng, v, odd=0.1):
    """The number v (an int, or a numeral as text) as a word of input: as
    str() writes it or, with probability odd, another spelling of the same
    value, with a plus sign where no minus stands (or -0 for the int 0) and
    leading zeros, which are never octal, now and then thousands of them."""
    text = str(v)
    if rng.random() >= odd:
        return text
    digits = text.lstrip("-")
    sign = "-" if digits != text else rng.choice(["", "+"] + ["-"] * (v == 0))
    return sign + "0" * rng.choice([0, 1, 1, 2, 3, 12, 40, 3000]) + digits


def again(*args):
    """The shell command that runs this script again with args, under the
    same wrapper."""
    command = shlex.join([os.path.basename(sys.executable), sys.argv[0],
                          *map(str, args)])
    if WRAPPER:
        command = "SUITE_WRAPPER=%s %s" % (shlex.quote(" ".join(WRAPPER)),
                                           command)
    return command


def as_bytes(s):
    return s.encode() if isinstance(s, str) else s


def lines(b):
    """Bytes as readable lines: each line ends in "$" where its line break
    stands, so trailing blanks and a missing last line break show, and
    anything else that is not printable ASCII is escaped."""
    text = "".join(c if " " <= c <= "~" or c == "\n" else repr(c)[1:-1]
                   for c in b.decode("latin-1"))
    rows = [row + "$" for row in text.split("\n")]
    rows[-1] = rows[-1][:-1]  # what follows the last line break
    return rows if rows[-1] else rows[:-1]


WIDTH = 200  # characters of a line that a report shows


def cut(row, width=WIDTH):
    """A line of a report, cut after width characters."""
    more = len(row) - width
    return row if more <= 0 else "%s...[%d more characters]" % (row[:width],
                                                               more)


def show(b, limit=40):
    """The first limit lines of b, as lines() writes them, each cut after
    WIDTH characters."""
    rows = [cut(row) for row in lines(b)]
    more = len(rows) - limit
    return "\n".join(rows[:limit] + (["...[%d more lines]" % more]
                                     if more > 0 else []))


def report(title, want, got):
    """Print want, got, where they first differ and a line diff; where the
    lines are too long to show whole, also the bytes around the first
    difference."""
    at = next((i for i, (x, y) in enumerate(zip(want, got)) if x != y),
              min(len(want), len(got)))
    print("  %s: want %d bytes, got %d bytes; first difference at byte %d,"
          " line %d" % (title, len(want), len(got), at,
                        want[:at].count(b"\n") + 1))
    print("  --- want\n" + indent(show(want)))
    print("  --- got\n" + indent(show(got)))
    start = max(0, at - WIDTH // 4)
    if any(len(row) > WIDTH for row in lines(want) + lines(got)):
        for side, b in (("want", want), ("got", got)):
            print("  --- %s from byte %d\n" % (side, start)
                  + indent(show(b[start:start + WIDTH // 2], 4)))
    diff = [cut(row) for row in difflib.unified_diff(
        lines(want), lines(got), "want", "got", lineterm="", n=1)]
    print(indent("\n".join(diff[:60] + (["...[%d more diff lines]"
                                         % (len(diff) - 60)]
                                        if len(diff) > 60 else []))))


def indent(text):
    return "\n".join("    " + line for line in text.split("\n"))


SKIPPED = 77  # the status that CTest counts as skipped (SKIP_RETURN_CODE)


def skip(test, reason):
    """End a test that cannot run here: skipped, or failed where the test
    is named in SUITE_REQUIRE, as CI names the tests it must run."""
    if test in os.environ.get("SUITE_REQUIRE", "").split():
        print("FAIL %s cannot run here, and SUITE_REQUIRE names it: %s"
              % (test, reason))
        sys.exit(1)
    print("skipped: " + reason)
    sys.exit(SKIPPED)


def skip_check(test, check, reason):
    """One check of a test that cannot run here, the rest of the test
    going on: it is named with its reason, and is a failure where
    SUITE_REQUIRE names the test.  Returns False for a failure, None for a
    skip, for finish()'s count."""
    if test in os.environ.get("SUITE_REQUIRE", "").split():
        print("FAIL %s cannot run here, and SUITE_REQUIRE names %s: %s"
              % (check, test, reason))
        return False
    print("skipped: %s: %s" % (check, reason))
    return None


def thin(test, reason):
    """Say that a test runs thinner here than where a tool it can use is
    installed (the block at the end of a workflow lists it); a failure
    where SUITE_REQUIRE names the test."""
    if test in os.environ.get("SUITE_REQUIRE", "").split():
        print("FAIL %s runs thinner here, and SUITE_REQUIRE names it: %s"
              % (test, reason))
        sys.exit(1)
    print("thinner: " + reason)


def finish(passed, failed, skipped=0):
    """The counts, and the test's status: failed, or else skipped where a
    check could not run (skip_check()), so that the run names it too."""
    if skipped:
        print("%d skipped" % skipped)
    print("%d passed, %d failed" % (passed, failed))
    if failed and WRAPPER and os.path.basename(WRAPPER[0]) == "valgrind" \
            and "--track-origins=yes" not in WRAPPER:
        # Left out of the test runs, which they slow by a third: where an
        # uninitialised value came from, and the frames of inlined calls.
        full = [w for w in WRAPPER if w != "--read-inline-info=no"]
        print("valgrind ran without --track-origins=yes: to see where an "
              "uninitialised value came from, run again with it:\n  "
              "SUITE_WRAPPER=%s %s" % (
                  shlex.quote(" ".join(full + ["--track-origins=yes"])),
                  shlex.join([os.path.basename(sys.executable),
                              *sys.argv])))
    sys.exit(1 if failed else SKIPPED if skipped else 0)


def status_text(status):
    if status is None:
        return "timed out after %d s" % TIMEOUT
    if status < 0:
        return "killed by %s" % signal.Signals(-status).name
    return str(status)


def matches(exe, seed, stdin, want, what=""):
    """One run of exe on stdin, seeded by seed: it must exit 0 with want on
    stdout and nothing on stderr.  A failure prints the command that runs
    its seed alone; what, where given, says which run of the seed it was."""
    stdin, want = as_bytes(stdin), as_bytes(want)
    status, out, err = run(exe, stdin)
    if status == 0 and out == want and not err:
        return True
    print("FAIL seed %d%s; again: %s"
          % (seed, what, again(exe, "--seed", seed, "--rounds", 1)))
    if status != 0:
        print("  status: want 0, got %s" % status_text(status))
    print("  --- stdin\n" + indent(show(stdin, 20)))
    if out != want:
        report("stdout", want, out)
    if err:
        print("  --- stderr\n" + indent(show(err)))
    return False


def differential(make, rounds=300, seed=1,
                 description="Compare EXE with a brute-force reference."):
    """Compare a program with a reference on seeded random inputs.

    make(rng) returns (stdin, expected stdout) for one run; every run must
    exit 0 with nothing on stderr (matches()).
    """
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("exe", metavar="EXE")
    parser.add_argument("--seed", type=int, default=seed,
                        help="the first seed (default %(default)s)")
    parser.add_argument("--rounds", type=int, default=rounds,
                        help="how many seeds (default %(default)s)")
    args = parser.parse_args()
    passed = failed = 0
    for s in range(args.seed, args.seed + args.rounds):
        stdin, want = make(random.Random(s))
        if matches(args.exe, s, stdin, want):
            passed += 1
            continue
        failed += 1
        if failed == 3:
            break
    finish(passed, failed)


def run_slow_output(exe, stdin=b"", args=(), pause=0.002, timeout=None):
    """Run exe with its standard output a non-blocking pipe that is full
    before it starts and is then read slowly, 4 KiB at a time: every write
    the program makes first finds no room.  A program still running after
    timeout seconds (TIMEOUT by default), whether it writes without end or
    waits, is killed.  Returns (status, or None if it was killed, stdout
    without the filling, stderr)."""
    r, w = os.pipe()
    os.set_blocking(w, False)
    filled = 0
    try:
        while True:
            filled += os.write(w, b"\0" * 4096)
    except BlockingIOError:
        pass
    try:
        p = subprocess.Popen([*WRAPPER, exe, *args], stdin=subprocess.PIPE,
                             stdout=w, stderr=subprocess.PIPE)
    finally:
        os.close(w)
    deadline = time.monotonic() + (timeout or TIMEOUT)

    def feed():
        try:
            p.stdin.write(as_bytes(stdin))
            p.stdin.close()
        except BrokenPipeError:
            pass

    errs = []
    threads = [threading.Thread(target=feed), threading.Thread(
        target=lambda: errs.append(p.stderr.read()))]
    for t in threads:
        t.start()
    time.sleep(0.2)
    out, hung = b"", False
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            hung = True
            p.kill()
            break
        if not select.select([r], [], [], left)[0]:
            continue
        more = os.read(r, 4096)
        if not more:
            break
        out += more
        time.sleep(pause)
    os.close(r)
    status = p.wait()
    for t in threads:
        t.join()
    return None if hung else status, out[filled:], errs[0] if errs else b""


VEOF = b"\x04"  # the end-of-file character of run_on_pty's terminal


def run_on_pty(exe, data, args=(), pause=0.002, timeout=None):
    """Run exe with standard input, output and error one non-blocking
    terminal, as a terminal that another program left non-blocking is: its
    input is data, then the end-of-file character; what it writes
    is read only after a pause, then slowly.  The terminal neither echoes
    the input nor changes the line breaks of the output; it stays open until
    the program ends, or is killed after timeout seconds (TIMEOUT by
    default).  Returns (status, or None if it was killed, and all that was
    written)."""
    master, slave = openpty()
    mode = termios.tcgetattr(slave)
    mode[0] &= ~(termios.ICRNL | termios.IXON)
    mode[1] &= ~termios.OPOST
    mode[3] &= ~(termios.ECHO | termios.ECHONL | termios.IEXTEN)
    mode[6][termios.VEOF] = VEOF
    termios.tcsetattr(slave, termios.TCSANOW, mode)
    os.set_blocking(slave, False)
    try:
        p = subprocess.Popen([*WRAPPER, exe, *args], stdin=slave,
                             stdout=slave, stderr=slave)
    finally:
        os.close(slave)
    send = as_bytes(data) + VEOF
    os.set_blocking(master, False)
    start, out = time.monotonic(), b""
    while True:
        # Input goes in as the terminal takes it; nothing is read back
        # before the pause is over, and then only 4 KiB at a time.
        reading = time.monotonic() - start > 0.3
        wanted = [master] if send and p.poll() is None else []
        ready = select.select([master] if reading else [], wanted, [], 0.05)
        if ready[1]:
            try:
                send = send[os.write(master, send[:1024]):]
            except BlockingIOError:
                pass
        if ready[0]:
            try:
                more = os.read(master, 4096)
            except BlockingIOError:
                continue
            except OSError:  # EIO: the program has closed its side
                break
            if not more:
                break
            out += more
            time.sleep(pause)
        if time.monotonic() - start > (timeout or TIMEOUT):
            p.kill()
            p.wait()
            os.close(master)
            return None, out
    os.close(master)
    try:
        return p.wait(TIMEOUT), out
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
        return None, out


def run_then_rest(exe, data, args=()):
    """Run exe on an open file holding data, then read what the file has
    left from where the program left it, as "{ exe; cat; } < file" does.
    Returns (status, stdout, stderr, the rest)."""
    with tempfile.TemporaryFile() as f:
        f.write(as_bytes(data))
        f.seek(0)
        status, out, err = run(exe, f, args)
        rest = os.read(f.fileno(), len(data) + 1)
    return status, out, err, rest
