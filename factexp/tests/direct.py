# The program's print, which writes into main's buffer through pad3 and
# hands back where it stopped, against print as it is first written down:
# "%3d", or "\n      %3d" once fifteen values have filled the line, with
# pos and t kept between calls and cleared at every case, after a header
# "%3d! =".  Every n from 1 to 100, and n below 1 across the 32-bit range,
# where the header alone is written through pad3's other branches, in a
# seeded order with repeats, in one run.
import os
import sys

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
import harness
import limits

A = [2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67,
     71, 73, 79, 83, 89, 97, 101, 0, 0, 0, 0]
HI = limits.factexp.n[1]
LOW = [-2**31, -2**31 + 1, -10**9, -100000, -1000, -999, -100, -99, -11,
       -10, -9, -5, -1]


class Printer:
    def __init__(self):
        self.out = []
        self.pos = self.t = 0

    def print(self, v):
        if self.t != 0:
            self.t = 0
            self.out.append("\n      %3d" % v)
            return
        self.out.append("%3d" % v)
        self.pos += 1
        if self.pos == 15:
            self.pos = 0
            self.t = 1


def answer(p, n):
    p.pos = p.t = 0
    p.out.append("%3d! =" % n)
    i = 0
    while A[i] <= n:
        power, e = A[i], 0
        while power <= n:
            e += n // power
            power *= A[i]
        p.print(e)
        i += 1
    p.out.append("\n")


def make(rng):
    cases = list(range(1, HI + 1)) + LOW
    cases += [rng.randrange(-2**31, 0) for _ in range(50)]
    cases += rng.choices(cases, k=100)
    rng.shuffle(cases)
    p = Printer()
    for n in cases:
        answer(p, n)
    return "".join("%d\n" % n for n in cases), "".join(p.out)


if __name__ == "__main__":
    harness.differential(
        make, rounds=1,
        description="Hold EXE's print to the printf-like one.")
