#!/usr/bin/env python3
"""Hold the programs' own conversions to the standard library's.

usage: conversion.py [--sanitize LIST] [--jobs N] [--flags-file FILE] CXX
                     SOURCE-DIR [FLAG...]

Each integer reader converts a number that lies whole in its block with
convert(), eight digits at a time; nthroot writes a root with rounded(),
through an int64_t where it can.  This test takes each function's text,
with the layer functions it calls, out of each program's NAME.cpp that
has it (the programs of tests/programs.py), writes it to an extracted.h
that one of the drivers in tests/conversion/ includes, compiles the driver
with the address and undefined-behaviour sanitizers (a load past the
block's slack is a report; LIST names others, an empty LIST none, for a
target with no sanitizer runtime), runs it under SUITE_WRAPPER
where that is set, and holds it to the library:

- convert() to std::from_chars on every spelling the sweep makes (signs,
  leading zeros, the limits of 32 and 64 bits and one past them, numbers of
  up to 3000 digits, text and numbers glued to it), each followed by every
  white-space byte or by text, and on a number beside every byte value;
  each cut at every byte near its ends, as at the end of a block, with
  digits, zeros or white space in the stale bytes after it;
- rounded() to snprintf's "%.0f" on the doubles where rounding turns (halves,
  2^52, 2^53), on zeros, infinities and not-a-numbers of both signs, and on
  doubles of random bits and random magnitudes;
- nthroot's decimal(), both as the library at hand builds it and through
  strtod (the route of a library without from_chars for a double), to
  Python's own reading of each spelling: how much of it is a number, its
  nearest double, or too large or too small for one; on the midpoints
  between neighbouring doubles and their neighbours, the limits of the
  range and of the subnormals, and numbers glued to text.

The drivers are compiled with the programs' own options: FILE, which the
build writes (tests/program-flags in the build tree), holds them one to a
line, and any further arguments are more compiler flags (say
-stdlib=libc++), given to every driver after them.  Where a driver with
the sanitizers cannot be linked (a compiler without libasan, say), the
test says why in one line and is skipped (harness.skip).
"""

import argparse
import concurrent.futures
import decimal
import fractions
import math
import os
import random
import re
import struct
import subprocess
import sys
import tempfile

import harness
import layer
import programs
import sweep

# Beside the programs' options, which set the optimisation.
FLAGS = ["-std=c++20", "-g", "-fno-sanitize-recover=all", "-Wall",
         "-Wno-unused-function", "-Wno-unused-variable"]

# The drivers, each of which includes the text taken out of a program as
# extracted.h.
DRIVERS = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       "conversion")


# The decimal floating-point syntax that from_chars reads, in its general
# format, and the bytes that nthroot's strtod route copies.
DECIMAL = re.compile(rb"-?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][-+]?[0-9]+)?")
COPIED = re.compile(rb"(?:[-0-9.eE][-+0-9.eE]*)?")


def expected(word):
    """What a reader of doubles makes of word, by Python's float()."""
    run = len(COPIED.match(word).group(0))
    m = DECIMAL.match(word)
    if not m:
        return "none", 0, run, 0
    number = m.group(0)
    v = float(number)
    digits = re.split(rb"[eE]", number)[0]
    if math.isinf(v) or (v == 0 and re.search(rb"[1-9]", digits)):
        return "range", len(number), run, 0
    return ("number", len(number), run,
            struct.unpack("<Q", struct.pack("<d", v))[0])


def exact(x):
    """The decimal digits of a Fraction that a power of 2 divides."""
    with decimal.localcontext() as ctx:
        ctx.prec = 2000
        d = decimal.Decimal(x.numerator) / decimal.Decimal(x.denominator)
    return format(d, "e").encode()


def decimals():
    """Spellings of doubles where reading them is hard, glued to text."""
    rng = random.Random(1)
    tiny, top = 5e-324, sys.float_info.max
    doubles = [tiny, 2 * tiny, sys.float_info.min, top, 1.0, 0.1, 1e23,
               2.0**53, 2.0**53 + 2, 1e-310]
    doubles += [rng.uniform(0, 1) * 10.0**rng.randrange(-320, 308)
                for _ in range(300)]
    doubles += [struct.unpack("<d", struct.pack("<Q", rng.getrandbits(63)))[0]
                for _ in range(300)]
    words = []
    for x in doubles:
        if math.isinf(x) or math.isnan(x):
            continue
        # Past the largest double, the next would be 2^1024.
        up = math.nextafter(x, math.inf)
        up = fractions.Fraction(2**1024) if math.isinf(up) else up
        half = (fractions.Fraction(x) + fractions.Fraction(up)) / 2
        mid = exact(half)
        mantissa, e = mid.split(b"e")
        # The midpoint, a little above it and, its last digit dropped, a
        # little below.
        words += [mid, mantissa + b"1e" + e]
        words.append(repr(x).encode())
        words.append(mantissa[:-1] + b"e" + e)
    # Beyond the range, towards 0 and upwards, and the half of the least.
    words += [b"1e400", b"1e-400", b"2.4703282292062327e-324",
              b"2.4703282292062328e-324", b"1.7976931348623158e308",
              b"1.7976931348623159e308", b"0e999999999999999999",
              b"1e999999999999999999", b"1e-999999999999999999",
              b"0." + b"0" * 1000 + b"1", b"1" + b"0" * 3000,
              b"0" * 3000 + b"1.5", b"9" * 900, b"0.%01075d" % 5**1075]
    words += [b"16", b"2.5", b"1e30", b"-0", b".5", b"5.", b"1e+2", b"1e002",
              b"0100", b"5.e3", b"-.5e-1", b"00.000", b"1E5"]
    prefixes = [b"", b"-", b"+", b"--", b"-+", b"0x", b"e", b".", b"-.", b"x",
                b" "]
    followers = [b"", b" ", b" 5", b"\n", b"x", b"e", b"e+", b"e-", b".",
                 b".5", b"-1", b"+1", b"\0", b"\xff", b"e5x", b"inf", b"nan"]
    out = []
    for w in words:
        out += [w, b"-" + w]
        out += [p + w + f for p in prefixes[1:4] for f in followers[:3]]
        out += [w + f for f in followers[1:]]
    out += [p + w for p in prefixes for w in (b"16", b"1.5e3", b"0x10")]
    # Short words, most with no number; never inf or nan, which from_chars
    # would take, as readnum does not hand it them.
    out += [b"", b"-", b"+", b".", b"e5", b"0x1p4", b"1.", b"1e", b"1e+",
            b"-e1"]
    return out


def lines(source, *patterns):
    found = []
    for p in patterns:
        m = re.search(r"(?m)^%s[^\n]*$" % p, source)
        if not m:
            sys.exit("conversion.py: no line %r" % p)
        found.append(m.group(0))
    return "\n".join(found) + "\n"


def spellings():
    """Every kind of word the sweep writes, and where a block cuts it."""
    rng = random.Random(1)
    values = {0, 1, 7, 42, 99999}
    for big in sweep.BIG + [10**8, 10**16, 10**18, 10**19]:
        values.update(range(big - 2, big + 2))
    for n in range(1, 22):
        values.update([10**(n - 1), 10**n - 1, rng.randrange(10**(n - 1),
                                                              10**n)])
    for digits in (40, 60, 3000):
        values.add(rng.randrange(10**19, 10**digits))
    words = []
    for v in sorted(values):
        for sign in ("", "+", "-"):
            for zeros in (0, 1, 2, 7, 8, 9, 40, 3000):
                words.append((sign + "0" * zeros + str(v)).encode())
    junk = list(sweep.JUNK)
    words += junk + [j + b"12" for j in junk] + [b"12" + j for j in junk]
    followers = [bytes([c]) for c in sweep.SPACE] + [b"x", b"-", b"\0",
                                                     b"\xff", b".5", b"e5"]
    # Every byte after a number and before one, beyond those the sweep uses.
    every = [bytes([c]) for c in range(256)]
    return ([w + f + b"1" for w in words for f in followers]
            + [b"12" + c + b"1" for c in every]
            + [c + b"12 " for c in every])


def called(functions, name):
    """name's text, after that of every layer function it calls, however
    deeply, in the order of the layer."""
    want, todo = set(), [name]
    while todo:
        item = todo.pop()
        want.add(item)
        todo += [f for f in functions if f not in want
                 and re.search(r"\b%s\(" % f, functions[item])]
    return "".join(text for f, text in functions.items() if f in want)


def drivers(root):
    """(title, driver, the text of its extracted.h) for each program's
    conversions."""
    found = []
    for prog in programs.programs(root):
        with open(os.path.join(root, prog, prog + ".cpp")) as f:
            source = f.read()
        # Each function with the comment above it, as the layer test cuts
        # them.
        functions = dict(layer.items(source))
        del functions["declarations"]
        # A reader of integers that lost its conversion would pass unseen.
        if "convert" not in functions and "\nreadnum(int64_t" in source:
            sys.exit("conversion.py: %s reads integers without convert()"
                     % prog)
        if "convert" in functions:
            text = (lines(source, "constexpr size_t blocksize",
                          "constexpr size_t slack", "static char inbuf",
                          r"static const char \*next")
                    + called(functions, "convert"))
            found.append(("%s-convert" % prog, "convert.cpp", text))
        text = functions.get("decimal")
        if text:
            # The route the library picks, and strtod's, side by side.
            cond = re.search(r"(?m)^#if .*$", text).group(0)
            built = text.replace("\ndecimal(", "\ndecimal_built(")
            strtod = text.replace(cond, "#if 0").replace(
                "\ndecimal(", "\ndecimal_strtod(")
            head = lines(source, "constexpr int32_t maxdigits",
                         "constexpr size_t numlen")
            route = '%s\n#define BUILT "from_chars"\n#else\n' \
                    '#define BUILT "strtod"\n#endif\n' % cond
            found.append(("%s-decimal" % prog, "decimal.cpp",
                          head + route + built + strtod))
        text = functions.get("rounded")
        if text:
            found.append(("%s-rounded" % prog, "rounded.cpp", text))
    kinds = {title.split("-")[1] for title, _, _ in found}
    if kinds != {"convert", "rounded", "decimal"}:
        sys.exit("conversion.py: no convert(), rounded() or decimal() found")
    return found


def run_driver(args, tmp, data, count, title, driver, text):
    """Build and run one driver; returns (whether it passed, what it
    wrote).  Drivers run as the programs do, under the wrapper (qemu-user
    for a cross build)."""
    exe = os.path.join(tmp, title)
    os.mkdir(exe + ".d")
    with open(os.path.join(exe + ".d", "extracted.h"), "w") as f:
        f.write(text)
    p = subprocess.run([args.cxx, *FLAGS, *args.flags,
                        *sanitizers(args), "-I", exe + ".d",
                        "-o", exe, os.path.join(DRIVERS, driver)],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if p.returncode != 0:
        return False, p.stdout.decode("latin-1")
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0",
               UBSAN_OPTIONS="print_stacktrace=1")
    p = subprocess.run([*harness.WRAPPER, exe, data], env=env,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = p.stdout.decode("latin-1")
    # A driver that read no text, or fewer than were written, checked
    # nothing of what it missed.
    counts = re.findall(r"(?m)^(\d+) passed, (\d+) failed$", out)
    checked = sum(map(int, counts[-1])) if counts else 0
    if p.returncode == 0 and (checked == 0 or title.endswith("-convert")
                              and checked != count):
        out += "FAIL %s checked %d texts of %d\n" % (title, checked, count)
        return False, out
    return p.returncode == 0, out


def sanitizers(args):
    """The drivers' sanitizer flag: none where the list is empty (a target
    with no sanitizer runtime)."""
    return ["-fsanitize=" + args.sanitize] if args.sanitize else []


def can_link(args, tmp):
    """None where a program with the drivers' sanitizers links, else the
    compiler's first line of complaint."""
    source = os.path.join(tmp, "empty.cpp")
    with open(source, "w") as f:
        f.write("int main() { return 0; }\n")
    p = subprocess.run([args.cxx, *FLAGS, *args.flags, *sanitizers(args),
                        "-o", os.path.join(tmp, "empty"), source],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if p.returncode == 0:
        return None
    said = [line for line in p.stdout.decode("utf-8", "replace").splitlines()
            if line.strip()]
    return said[0] if said else "status %d" % p.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cxx", metavar="CXX")
    parser.add_argument("root", metavar="SOURCE-DIR")
    parser.add_argument("--sanitize", default="address,undefined",
                        help="the sanitizers of the drivers, none if "
                        "empty (default %(default)s)")
    parser.add_argument("--jobs", type=int, default=1,
                        help="drivers run at once (default %(default)s)")
    parser.add_argument("--flags-file", metavar="FILE",
                        help="the programs' compiler options, one a line")
    # What is left are compiler flags for every driver (-stdlib=libc++).
    args, extra = parser.parse_known_args()
    args.flags = []
    if args.flags_file:
        with open(args.flags_file) as f:
            args.flags = [line for line in f.read().splitlines() if line]
    args.flags += extra
    with tempfile.TemporaryDirectory() as tmp:
        why = can_link(args, tmp)
        if why:
            harness.skip("conversion", "no driver with -fsanitize=%s "
                         "links: %s" % (args.sanitize, why))
        data = os.path.join(tmp, "spellings")
        texts = spellings()
        with open(data, "wb") as f:
            for t in texts:
                f.write(struct.pack(">I", len(t)) + t)
        doubles = os.path.join(tmp, "decimals")
        with open(doubles, "w") as f:
            for w in decimals():
                f.write("%s %d %d %x %s\n" % (*expected(w), w.hex()))
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            runs = [(title, pool.submit(
                        run_driver, args, tmp,
                        doubles if title.endswith("-decimal") else data,
                        len(texts), title, driver, text))
                    for title, driver, text in drivers(args.root)]
            passed = failed = 0
            for title, run in runs:
                ok, out = run.result()
                print("== %s()\n%s" % (title.replace("-", ": "), out),
                      end="", flush=True)
                passed += ok
                failed += not ok
    print("conversions: %d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
