#!/usr/bin/env python3
"""Feed a program seeded hostile input and hold it to the suite's rules.

usage: sweep.py EXE DATA [--seed S] [--rounds N]
       sweep.py EXE --replay FILE-OR-DIR...

DATA is a program's tests/sweep.py.  It defines case(rng, num), which
returns the numbers of one case as a list: ints, which the sweep spells
with signs and leading zeros, and str, which it writes as they stand
(floating-point text, say).  num(lo, hi) picks an int: mostly small ones
inside lo..hi, often lo, hi, 0 and their neighbours, and now and then
values near 2^31, 2^32, 2^63 and 2^64 or far beyond.  DATA may set
SHIFTS = False where a number moved to another case could make
a case of any size (see hostile()).  The valid streams come from make(rng)
in tests/reference.py beside DATA, whose answers its brute-force reference
gives; where those streams are slow, DATA may define a make(rng) of its
own from the reference's answers (the module is importable as reference).

Each seed makes one stream of one of three kinds:
  valid    a stream of make(), respelt: other white space, leading
           zeros and plus signs; the output must be the reference's
  prefix   a respelt valid stream, then hostile cases; the output must
           begin with the reference's answers to the valid part
  hostile  hostile cases only
Hostile cases are mangled now and then (a number swapped for or glued to
text that is not a number, bytes that are not ASCII, a number dropped)
and the stream is often cut at a random byte.  Every run must end within
TIMEOUT seconds with status 0 and nothing on standard error, or status 1
and one short line "NAME: ...", which comes after the answers written
before it (through one pipe); its output must be whole lines.  With the
sanitizer build a report turns into status 98 or 99 (see CMakeLists.txt),
and under valgrind as the memcheck preset runs it (SUITE_WRAPPER) into 97.

--replay runs files (a fuzzer's queue, say) through the same checks.
"""

import argparse
import concurrent.futures
import os
import random
import re
import sys

import harness

# Seconds for one run, sanitizers included; valgrind is slower.
TIMEOUT = 60 if harness.WRAPPER else 10
MESSAGE_MAX = 200  # bytes; a message shows capped input, never all of it
SPACE = b" \t\n\v\f\r"
JUNK = [b"x", b"-", b"+", b"+-1", b"--1", b"-+1", b"- ", b"0x1f", b"1e5",
        b"1.5", b".5", b"e", b"#", b"\x00", b"\x7f", b"\x80", b"\xff",
        b"\xc3\xa9", b"\xef\xbc\x91", b"\xd9\xa3", b"nan", b"inf"]
BIG = [2**31, 2**32, 2**63, 2**64]


def number(rng, lo, hi):
    """An int for a field whose limits are lo..hi."""
    r = rng.random()
    if r < 0.7:
        a, b = max(lo, -50), min(hi, 50)
        return rng.randint(a, b) if a <= b else rng.randint(lo, hi)
    if r < 0.92:
        return rng.choice([lo - 1, lo, lo + 1, hi - 1, hi, hi + 1, 0, 1, -1])
    if r < 0.99:
        return rng.choice([1, -1]) * rng.choice(BIG) + rng.randint(-2, 1)
    digits = rng.randint(20, 60) if r < 0.998 else 3000
    return rng.choice([1, -1]) * rng.randrange(10**19, 10**digits)


def space(rng):
    if rng.random() < 0.8:
        return rng.choice([b" ", b" ", b"\n"])
    return bytes(rng.choice(SPACE) for _ in range(rng.randint(1, 4)))


def junk(rng):
    if rng.random() < 0.8:
        return rng.choice(JUNK)
    return rng.randbytes(rng.randint(1, 8))


NUMERAL = re.compile(rb"-?[0-9]+(\.[0-9]*)?([eE][-+]?[0-9]+)?")


def respell(rng, stream):
    """The same numbers in other white space and other spellings."""
    out = [harness.spell(rng, tok.decode(), 0.2).encode()
           if NUMERAL.fullmatch(tok) else tok for tok in stream.split()]
    return join(rng, out)


def join(rng, tokens):
    text = space(rng) if rng.random() < 0.2 else b""
    for tok in tokens:
        text += tok + space(rng)
    return text if rng.random() < 0.7 else text.rstrip(SPACE)


def mangle(rng, tokens, shifts):
    """Now and then swap, glue, drop or repeat a token."""
    out = []
    for tok in tokens:
        r = rng.random()
        if r < 0.01:
            out.append(junk(rng))
        elif r < 0.02:
            out.append(tok + junk(rng))
        elif r < 0.025:
            out.append(junk(rng) + tok)
        elif r < 0.03 and shifts:
            pass
        elif r < 0.035 and shifts:
            out += [tok, tok]
        else:
            out.append(tok)
    return out


def hostile(rng, data):
    """One to four hostile cases, mangled, often cut at a random byte.

    Without SHIFTS no token is dropped or repeated and no cut falls inside
    a case's second or later number, so every case keeps its first number
    where it was and the later ones as they were or not at all."""
    shifts = data.get("SHIFTS", True)
    pieces = [(space(rng), True)] if rng.random() < 0.2 else []
    for _ in range(rng.randint(1, 4)):
        num = lambda lo, hi: number(rng, lo, hi)
        tokens = [harness.as_bytes(harness.spell(rng, t, 0.2)
                                   if isinstance(t, int) else t)
                  for t in data["case"](rng, num)]
        for i, tok in enumerate(mangle(rng, tokens, shifts)):
            pieces += [(tok, shifts or i == 0), (space(rng), True)]
    if rng.random() < 0.3 and pieces:
        pieces.pop()
    stream = b"".join(p for p, _ in pieces)
    if rng.random() < 0.4:
        at, cuts = 0, []
        for piece, inside in pieces:
            cuts += range(at, at + len(piece)) if inside else [at]
            at += len(piece)
        stream = stream[:rng.choice(cuts + [at])]
    return stream


def make_stream(seed, data):
    """(kind, stdin, the answers its output must equal or begin with)."""
    rng = random.Random(seed)
    kind = rng.choices(["valid", "prefix", "hostile"], [1, 1.5, 1.5])[0]
    if kind == "hostile":
        return kind, hostile(rng, data), b""
    stdin, want = (harness.as_bytes(x) for x in data["make"](rng))
    stdin = respell(rng, stdin)
    if kind == "prefix":
        stdin += space(rng) + hostile(rng, data)
    return kind, stdin, want


def wrongs(exe, kind, stdin, want):
    """Run once; return (what went wrong, status, stdout, stderr)."""
    status, out, err = harness.run(exe, stdin, timeout=TIMEOUT)
    name = os.path.basename(exe).encode()
    wrong = []
    if status is None:
        wrong.append("no end within %d seconds" % TIMEOUT)
    elif status not in (0, 1):
        wrong.append("status %s (99 or 98: a sanitizer's report, 97: "
                     "valgrind's)" % status)
    elif status == 0 and err:
        wrong.append("status 0 with a message")
    elif status == 1 and not re.fullmatch(re.escape(name) + rb": [^\n]+\n",
                                          err):
        wrong.append("status 1 without one line '%s: ...'" % name.decode())
    elif len(err) > MESSAGE_MAX:
        wrong.append("a message of %d bytes" % len(err))
    if out and not out.endswith(b"\n"):
        wrong.append("output ends inside a line")
    if (not wrong and status == 1 and out and isinstance(stdin, bytes)
            and harness.misordered(exe, stdin, out, err, timeout=TIMEOUT)
            is not None):
        wrong.append("the message does not come after the answers")
    if kind == "valid" and (status != 0 or out != want):
        wrong.append("not the reference's answers")
    if kind == "prefix" and not out.startswith(want):
        wrong.append("the answers to the valid cases are not all there")
    return wrong, status, out, err


def shown(b, limit=2000):
    more = len(b) - limit
    return harness.indent(harness.show(b[:limit])
                          + ("...[%d more bytes]" % more if more > 0 else ""))


def report(title, stdin, wrong, status, out, err, want):
    print("FAIL " + title)
    for w in wrong:
        print("  " + w)
    print("  status %s" % status)
    print("  --- stdin\n" + shown(stdin))
    if want:
        print("  --- want (or the start of it)\n" + shown(want))
    print("  --- stdout\n" + shown(out))
    print("  --- stderr\n" + shown(err))


def load(path):
    """DATA, with make() from reference.py beside it, which DATA may import
    as reference."""
    data = {}
    module = harness.load(
        "reference", os.path.join(os.path.dirname(path), "reference.py"))
    sys.modules["reference"] = module
    data["make"] = module.make
    data.update(vars(harness.load("sweep_data", path)))
    return data


def sweep(exe, path, seed, rounds):
    data = load(path)
    seeds = range(seed, seed + rounds)

    def one(s):
        kind, stdin, want = make_stream(s, data)
        return (s, kind, stdin, want) + wrongs(exe, kind, stdin, want)

    passed = failed = 0
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        for s, kind, stdin, want, wrong, status, out, err in pool.map(
                one, seeds):
            if not wrong:
                passed += 1
                continue
            failed += 1
            if failed <= 3:
                report("seed %d, %s stream (again: %s)"
                       % (s, kind, harness.again(exe, path, "--seed", s,
                                                 "--rounds", 1)),
                       stdin, wrong, status, out, err, want)
    harness.finish(passed, failed)


def replay(exe, paths):
    files = []
    for p in paths:
        if os.path.isdir(p):
            files += sorted(os.path.join(p, f) for f in os.listdir(p)
                            if os.path.isfile(os.path.join(p, f))
                            and f != "README.txt")
        else:
            files.append(p)
    def one(f):
        with open(f, "rb") as fh:
            stdin = fh.read()
        return (f, stdin) + wrongs(exe, "hostile", stdin, b"")

    passed = failed = 0
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        for f, stdin, wrong, status, out, err in pool.map(one, files):
            if wrong:
                failed += 1
                report(f, stdin, wrong, status, out, err, b"")
            else:
                passed += 1
    harness.finish(passed, failed)


def main():
    parser = argparse.ArgumentParser(
        description="Feed EXE seeded hostile input and hold it to the "
        "suite's rules.")
    parser.add_argument("exe", metavar="EXE")
    parser.add_argument("data", metavar="DATA", nargs="?",
                        help="the program's tests/sweep.py")
    parser.add_argument("--seed", type=int, default=1,
                        help="the first seed (default %(default)s)")
    parser.add_argument("--rounds", type=int, default=300,
                        help="how many seeds (default %(default)s)")
    parser.add_argument("--replay", nargs="+", metavar="FILE-OR-DIR",
                        help="run these files through the checks instead")
    args = parser.parse_args()
    if (args.data is None) == (args.replay is None):
        parser.error("give either DATA or --replay")
    if args.replay:
        return replay(args.exe, args.replay)
    sweep(args.exe, args.data, args.seed, args.rounds)


if __name__ == "__main__":
    main()
