# The program's search, right columns innermost with a running sum and a
# best per column, in the copy for the processor at hand, against the
# search as it is first written down: top row r, left boundary i, right
# boundary j, then bottom row k, one running sum and one best, every sum
# wrapped to 32 bits.  Built by g++ for x86-64, the program holds the search
# three times (portable, SSE4.1, AVX2) and takes the one the processor has
# when it starts; where qemu-x86_64 is installed, the same inputs also run
# under it as processors without AVX2 (Nehalem) and without SSE4.1
# (qemu64), so that each copy is held to the direct search.  Sizes up to 48
# leave every remainder of a vector's columns.
import argparse
import os
import random
import shutil
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
import harness

# The processors each copy is taken on, as qemu-x86_64 names them.
COPIES = [("native", []), ("SSE4.1", ["-cpu", "Nehalem"]),
          ("portable", ["-cpu", "qemu64"])]


def wrap(s):
    return (s + 2**31) % 2**32 - 2**31


def direct(m):
    n = len(m)
    mat = [[0] * (n + 1) for _ in range(n + 1)]
    for r in range(1, n + 1):
        for j in range(1, n + 1):
            mat[r][j] = wrap(m[r - 1][j - 1] + mat[r][j - 1])
    best = mat[1][1]
    for r in range(1, n + 1):
        for i in range(0, n):
            for j in range(i + 1, n + 1):
                s = 0
                for k in range(r, n + 1):
                    s = wrap(s + mat[k][j] - mat[k][i])
                    if best < s:
                        best = s
    return best


def make(rng):
    sizes = [rng.randint(1, 24) for _ in range(rng.randint(1, 4))]
    if rng.random() < .2:
        sizes.append(rng.randint(25, 48))
    sizes.sort(reverse=rng.random() < .5)
    words, want = [], []
    for n in sizes:
        scale = rng.choice((3, 1000, 2**31))
        m = [[rng.randint(-scale, min(scale, 2**31 - 1)) for _ in range(n)]
             for _ in range(n)]
        words += [str(n)] + [str(v) for row in m for v in row]
        want.append("%d\n" % direct(m))
    return " ".join(words) + "\n", "".join(want).encode()


def copies(exe):
    """The copies that can be run here: each under its processor where the
    program is an x86-64 one, runs natively and is not built with
    AddressSanitizer (whose shadow memory qemu-user does not map)."""
    with open(exe, "rb") as f:
        head = f.read(20)
        elf = f.read()
    native = not harness.WRAPPER and head[:4] == b"\x7fELF" \
        and head[18:20] == b"\x3e\x00"
    if not native or b"__asan_init" in elf:
        return COPIES[:1]
    if shutil.which("qemu-x86_64") is None:
        harness.thin("maxrect.direct", "qemu-x86_64 is not installed: only "
                     "the copy of the search that this processor picks is "
                     "tested, not all %d" % len(COPIES))
        return COPIES[:1]
    return [(name, ["qemu-x86_64", *cpu] if cpu else [])
            for name, cpu in COPIES]


def main():
    parser = argparse.ArgumentParser(
        description="Hold EXE's search to the direct loop order.")
    parser.add_argument("exe", metavar="EXE")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--rounds", type=int, default=40)
    args = parser.parse_args()
    runs = copies(args.exe)
    print("copies: %s" % ", ".join(name for name, _ in runs))
    passed = failed = 0
    wrapper = harness.WRAPPER
    for s in range(args.seed, args.seed + args.rounds):
        stdin, want = make(random.Random(s))
        for name, cpu in runs:
            harness.WRAPPER = cpu or wrapper
            if harness.matches(args.exe, s, stdin, want,
                               ", the %s copy" % name):
                passed += 1
            else:
                failed += 1
    harness.finish(passed, failed)


if __name__ == "__main__":
    main()
