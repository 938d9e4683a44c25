# The program's alg, which takes a run of halvings at once by the trailing
# zero bits, against alg as it is first written down: one step at a time,
# 3a + 1 of an odd a modulo 2^32 and an unsigned halving of an even one.
# Each start value is asked alone, as the pair "k k", so that every answer
# is one cycle length and no longer one hides a wrong one: seeded random
# start values over all 32 bits, and the edge values, where a run of
# halvings is long, where 3a + 1 wraps, and next to the start values that
# never reach 1.
import argparse
import os
import random
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
import harness

MASK = 0xFFFFFFFF
# As unsigned 32-bit values; those from 2^31 on are written as negative
# bounds.
STUCK = (0, 1431655765, 2863311530, 3817748707)
EDGES = [1, 2, 3, 4, 5, 7, 22, 27, 97, 871, 6171, 77031, 159487, 376831,
         837799, 2**31 - 1, 2**31, 2**31 + 1, 2**32 - 1, 2**32 - 2,
         3586423035, 1431655764, 1431655766, 1431655767, 2863311529,
         2863311531, 3817748706, 3817748708, 1431655765 * 2 + 1,
         *(2**k for k in range(1, 32)), *(2**k + 1 for k in range(1, 32)),
         *(2**k - 1 for k in range(2, 33))]


def alg(a):
    count = 1
    while a != 1:
        a = (3 * a + 1) & MASK if a & 1 else a >> 1
        count += 1
    return count


def bound(a):
    return a - 2**32 if a >= 2**31 else a


def main():
    parser = argparse.ArgumentParser(
        description="Hold EXE's alg to the one-step-at-a-time one.")
    parser.add_argument("exe", metavar="EXE")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--starts", type=int, default=200000,
                        help="random start values (default %(default)s)")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    starts = EDGES + [rng.randrange(1, 2**32) for _ in range(args.starts)]
    starts = [a for a in starts if a not in STUCK]
    stdin = "".join("%d %d\n" % (bound(a), bound(a)) for a in starts)
    want = ["%d %d %d" % (bound(a), bound(a), alg(a)) for a in starts]
    status, out, err = harness.run(args.exe, stdin)
    got = out.decode("latin-1").split("\n")
    wrong = [(w, g) for w, g in zip(want, got) if w != g]
    if status == 0 and not err and got == want + [""]:
        harness.finish(len(starts), 0)
    print("FAIL %d start values alone; again: %s" % (
        len(starts), harness.again(args.exe, "--seed", args.seed)))
    print("  status: %s" % harness.status_text(status))
    for w, g in wrong[:5]:
        print("  want %s, got %s" % (w, g))
    if len(got) != len(want) + 1:
        print("  want %d lines, got %d" % (len(want), len(got) - 1))
    if err:
        print("  --- stderr\n" + harness.indent(harness.show(err)))
    harness.finish(len(starts) - len(wrong), max(len(wrong), 1))


if __name__ == "__main__":
    main()
