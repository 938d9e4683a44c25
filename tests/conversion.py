#!/usr/bin/env python3
"""Hold the programs' own conversions to the standard library's.

usage: conversion.py [--sanitize LIST] [--jobs N] CXX SOURCE-DIR [FLAG...]

Each integer reader converts a number that lies whole in its block with
convert(), eight digits at a time; nthroot writes a root with rounded(),
through an int64_t where it can.  This test takes each function's text out
of each NAME.cpp that has it, compiles it into a small driver with the
address and undefined-behaviour sanitizers (a load past the block's slack
is a report; LIST names others), runs it under SUITE_WRAPPER where that is
set, and holds it to the library:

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

Any further arguments are compiler flags (say -stdlib=libc++), given to
every driver.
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
import sweep

FLAGS = ["-std=c++20", "-O1", "-g", "-fno-sanitize-recover=all", "-Wall", "-Wno-unused-function",
         "-Wno-unused-variable"]

INT_DRIVER = r"""
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

%(text)s

/*
 * Each text is cut at the bytes near its ends and put at the end of a
 * block, the full one and one that ends in the middle of the buffer, with
 * stale bytes after it that continue a number, or end it.  The file holds
 * each text after its length in four bytes, the most significant first,
 * on a machine of either byte order.
 */
int
main(int argc, char **argv)
{
	static char text[8192];
	FILE *f = std::fopen(argv[argc - 1], "rb");
	if (f == nullptr) {
		std::printf("FAIL cannot open %%s\n", argv[argc - 1]);
		return 1;
	}
	long passed = 0, failed = 0;
	unsigned char len[4];
	size_t got;
	while ((got = std::fread(len, 1, 4, f)) == 4) {
		uint32_t n = uint32_t{len[0]} << 24 | uint32_t{len[1]} << 16
		    | uint32_t{len[2]} << 8 | uint32_t{len[3]};
		if (n > sizeof text || std::fread(text, 1, n, f) != n) {
			std::printf("FAIL text %%ld: %%u bytes, beyond the "
			    "buffer or the file\n", passed + failed, n);
			return 1;
		}
		bool ok = true;
		for (uint32_t cut = 0; cut <= n; cut++) {
			if (cut > 30 && cut + 12 < n)
				continue;
			for (size_t end : { blocksize, blocksize / 2 + 3 })
				for (char stale : { '9', '0', ' ' }) {
					std::memset(inbuf + end, stale,
					    std::min<size_t>(16,
						sizeof inbuf - end));
					char *at = inbuf + end - cut;
					std::memcpy(at, text, cut);
					last = inbuf + end;
					int64_t want = 0, got = 0;
					auto [e, ec] = std::from_chars(at, last, want);
					bool taken = ec == std::errc() && e < last
					    && space(*e);
					const char *g = convert(at, &got);
					if (g == (taken ? e : nullptr)
					    && (!taken || got == want))
						continue;
					if (ok)
						std::printf("FAIL \"%%.*s\" cut at %%u, "
						    "block of %%zu, stale '%%c': "
						    "want %%s %%lld, got %%s %%lld\n",
						    static_cast<int>(cut > 60 ? 60 : cut),
						    text, cut, end, stale,
						    taken ? "number" : "none",
						    static_cast<long long>(want),
						    g ? "number" : "none",
						    static_cast<long long>(got));
					ok = false;
				}
		}
		ok ? passed++ : failed++;
	}
	if (got != 0 || std::ferror(f)) {
		std::printf("FAIL the file ends inside a length\n");
		return 1;
	}
	std::printf("%%ld passed, %%ld failed\n", passed, failed);
	return failed != 0 || passed == 0;
}
"""

ROUNDED_DRIVER = r"""
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

%(text)s

static uint64_t seed = 1;

static uint64_t
next64()
{
	uint64_t z = (seed += 0x9e3779b97f4a7c15);
	z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
	z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
	return z ^ (z >> 31);
}

static long passed, failed;

static void
check(double r)
{
	for (double x : { r, -r }) {
		char want[400], got[400];
		std::snprintf(want, sizeof want, "%%.0f", x);
		*rounded(got, got + sizeof got, x) = '\0';
		if (std::strcmp(want, got) == 0) {
			passed++;
			continue;
		}
		if (failed++ < 5)
			std::printf("FAIL %%a: want %%s, got %%s\n", x, want, got);
	}
}

int
main()
{
	const double nan = std::bit_cast<double>(0x7ff8000000000000ull);
	for (double r : { 0.0, 0.5, 1.5, 2.5, 0.49999999999999994,
		 0x1p52 - 1.5, 0x1p52 - 0.5, 0x1p52 - 0.25, 0x1p52, 0x1p52 + 1,
		 0x1p53 - 1, 0x1p53, 0x1p53 + 2, 0x1p63, 0x1p64, 1e300,
		 0x1.fffffffffffffp1023, 0x1p-1074, HUGE_VAL, nan,
		 std::bit_cast<double>(0x7ff0000000000001ull) })
		for (double x : { r, std::nextafter(r, 0.0),
			 std::nextafter(r, HUGE_VAL) })
			check(x);
	for (int32_t k = 0; k < 4096; k++)
		check(k + 0.5);
	for (int32_t k = 0; k < 200000; k++) {
		check(std::bit_cast<double>(next64()));
		check(std::ldexp(static_cast<double>(next64() >> 11),
		    static_cast<int>(next64() %% 120) - 110));
	}
	std::printf("%%ld passed, %%ld failed\n", passed, failed);
	return failed != 0 || passed == 0;
}
"""


DECIMAL_DRIVER = r"""
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

%(text)s

/*
 * Each line: what the word is (number, range or none), the bytes of it that
 * a number takes, the bytes that strtod's copy would hold, the bits of its
 * double and the word in hexadecimal.  The word is put in an array of its
 * own size, so that a read past its end is a report.
 */
int
main(int argc, char **argv)
{
	static char line[40000];
	FILE *f = std::fopen(argv[argc - 1], "r");
	long passed = 0, failed = 0;
	char kind[8];
	long used, run;
	unsigned long long bits;
	int at;
	std::printf("the library's route: %%s\n", BUILT);
	while (std::fgets(line, sizeof line, f) != nullptr) {
		if (std::sscanf(line, "%%7s %%ld %%ld %%llx %%n", kind, &used,
			&run, &bits, &at) != 4) {
			failed++;
			break;
		}
		size_t len = std::strlen(line + at) / 2;
		char *word = new char[len];
		auto hex = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
		for (size_t k = 0; k < len; k++)
			word[k] = static_cast<char>(hex(line[at + 2 * k]) * 16
			    + hex(line[at + 2 * k + 1]));
		bool ok = true;
		for (int route = 0; route < 2; route++) {
			const char *name = route == 0 ? BUILT : "strtod";
			double v = -7.5;
			auto [p, ec] = route == 0 ? decimal_built(word, word + len, &v)
						  : decimal_strtod(word, word + len, &v);
			bool good;
			if (std::strcmp(kind, "none") == 0)
				good = ec == std::errc::invalid_argument && p == word;
			else if (std::strcmp(kind, "range") == 0)
				good = ec == std::errc::result_out_of_range
				    && p == word + used && v == -7.5;
			else
				good = ec == std::errc() && p == word + used
				    && std::bit_cast<uint64_t>(v) == bits;
			/* strtod's copy cannot hold a longer run. */
			if (std::strcmp(name, "strtod") == 0
			    && run > static_cast<long>(numlen))
				good = ec == std::errc::invalid_argument && p == word;
			if (!good && ok)
				std::printf("FAIL \"%%.*s\" by %%s: want %%s of %%ld bytes "
				    "%%a, got %%d after %%ld bytes, %%a\n",
				    static_cast<int>(len > 60 ? 60 : len), word,
				    name, kind, used,
				    std::bit_cast<double>(bits), static_cast<int>(ec),
				    static_cast<long>(p - word), v);
			ok = ok && good;
		}
		ok ? passed++ : failed++;
		delete[] word;
	}
	std::printf("%%ld passed, %%ld failed\n", passed, failed);
	return failed != 0 || passed == 0;
}
"""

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


def drivers(root):
    """(title, driver text) for each program's conversions."""
    found = []
    for prog in sorted(os.listdir(root)):
        path = os.path.join(root, prog, prog + ".cpp")
        if not os.path.isfile(path):
            continue
        with open(path) as f:
            source = f.read()
        # Each function with the comment above it, as the layer test cuts
        # them.
        functions = dict(layer.items(source))
        text = functions.get("convert")
        # A reader of integers that lost its conversion would pass unseen.
        if text is None and "\nreadnum(int64_t" in source:
            sys.exit("conversion.py: %s reads integers without convert()"
                     % prog)
        if text:
            text = (lines(source, "constexpr size_t blocksize",
                          "constexpr size_t slack", "static char inbuf",
                          r"static const char \*next")
                    + functions["space"] + text)
            found.append(("%s-convert" % prog, INT_DRIVER % {"text": text}))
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
            found.append(("%s-decimal" % prog, DECIMAL_DRIVER % {
                "text": head + route + built + strtod}))
        text = functions.get("rounded")
        if text:
            found.append(("%s-rounded" % prog,
                          ROUNDED_DRIVER % {"text": text}))
    kinds = {title.split("-")[1] for title, _ in found}
    if kinds != {"convert", "rounded", "decimal"}:
        sys.exit("conversion.py: no convert(), rounded() or decimal() found")
    return found


def run_driver(args, tmp, data, count, title, text):
    """Build and run one driver; returns (whether it passed, what it
    wrote).  Drivers run as the programs do, under the wrapper (qemu-user
    for a cross build)."""
    exe = os.path.join(tmp, title)
    with open(exe + ".cpp", "w") as f:
        f.write(text)
    p = subprocess.run([args.cxx, *FLAGS, "-fsanitize=" + args.sanitize,
                        *args.flags, "-o", exe, exe + ".cpp"], stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT)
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cxx", metavar="CXX")
    parser.add_argument("root", metavar="SOURCE-DIR")
    parser.add_argument("--sanitize", default="address,undefined",
                        help="the sanitizers of the drivers "
                        "(default %(default)s)")
    parser.add_argument("--jobs", type=int, default=1,
                        help="drivers run at once (default %(default)s)")
    # What is left are compiler flags for every driver (-stdlib=libc++).
    args, args.flags = parser.parse_known_args()
    with tempfile.TemporaryDirectory() as tmp:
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
                        len(texts), title, text))
                    for title, text in drivers(args.root)]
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
