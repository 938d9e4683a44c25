"""Running one program as a whole process and reporting differences.

Shared by the case tables (casetable.py) and the randomized comparisons
(each program's tests/random.py).  Every comparison is byte for byte.
"""

import difflib
import os
import random
import subprocess
import sys

TIMEOUT = 60  # seconds; generous for the sanitizer build and valgrind

# A command to run each program under, such as valgrind's memcheck.
WRAPPER = os.environ.get("SUITE_WRAPPER", "").split()

CLOSED = object()  # stdin value: the program starts with descriptor 0 closed


def _closed_stdin():
    os.close(0)


def run(exe, stdin=b"", args=(), stdout=None, merge=False):
    """Run exe with the given stdin bytes (or CLOSED, or an open file).

    Returns (status, stdout bytes, stderr bytes); status is None on a time-out.
    stdout may name an open file to write to instead of a pipe; with merge,
    stderr goes to the same pipe as stdout, in the order written.
    """
    if stdin is CLOSED:
        kw = {"stdin": subprocess.DEVNULL, "preexec_fn": _closed_stdin}
    elif isinstance(stdin, (bytes, str)):
        kw = {"input": as_bytes(stdin)}
    else:
        kw = {"stdin": stdin}
    try:
        p = subprocess.run([*WRAPPER, exe, *args],
                           stdout=stdout or subprocess.PIPE,
                           stderr=subprocess.STDOUT if merge
                           else subprocess.PIPE, timeout=TIMEOUT, **kw)
    except subprocess.TimeoutExpired as e:
        return None, e.stdout or b"", e.stderr or b""
    return p.returncode, p.stdout or b"", p.stderr or b""


def as_bytes(s):
    return s.encode() if isinstance(s, str) else s


def show(b, limit=2000):
    """Bytes as readable text: escapes for anything not printable ASCII."""
    text = b[:limit].decode("latin-1")
    out = "".join(c if c == "\n" or " " <= c <= "~" else repr(c)[1:-1]
                  for c in text)
    return out + ("...[%d more bytes]" % (len(b) - limit)
                  if len(b) > limit else "")


def report(title, want, got):
    """Print want, got and a line diff of two byte strings."""
    print("  %s: want %d bytes, got %d bytes" % (title, len(want), len(got)))
    print("  --- want\n" + indent(show(want)))
    print("  --- got\n" + indent(show(got)))
    diff = difflib.unified_diff(show(want).splitlines(),
                                show(got).splitlines(),
                                "want", "got", lineterm="", n=1)
    print(indent("\n".join(list(diff)[:60])))


def indent(text):
    return "\n".join("    " + line for line in text.split("\n"))


def finish(passed, failed):
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


def differential(make, rounds=300, seed=1):
    """Compare a program with a reference on seeded random inputs.

    make(rng) returns (stdin, expected stdout) for one run; every run must
    exit 0 with nothing on stderr.  Command line: EXE [--seed S] [--rounds N].
    """
    argv = sys.argv[1:]
    if not argv:
        sys.exit("usage: %s EXE [--seed S] [--rounds N]" % sys.argv[0])
    exe = argv[0]
    opts = dict(zip(argv[1::2], argv[2::2]))
    seed = int(opts.get("--seed", seed))
    rounds = int(opts.get("--rounds", rounds))
    passed = failed = 0
    for s in range(seed, seed + rounds):
        stdin, want = make(random.Random(s))
        stdin, want = as_bytes(stdin), as_bytes(want)
        status, out, err = run(exe, stdin)
        if status == 0 and out == want and not err:
            passed += 1
            continue
        failed += 1
        print("FAIL seed %d (again: %s %s --seed %d --rounds 1)"
              % (s, sys.argv[0], exe, s))
        print("  status: want 0, got %s" % status)
        print("  --- stdin\n" + indent(show(stdin, 600)))
        if out != want:
            report("stdout", want, out)
        if err:
            print("  --- stderr\n" + indent(show(err)))
        if failed == 3:
            break
    finish(passed, failed)
