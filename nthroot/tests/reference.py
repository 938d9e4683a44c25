# Roots checked without logarithms in binary64.  Exact powers k^n are
# written out in full as integers (in several spellings), and the answer
# is k.  For fractional degrees and arbitrary p the reference takes the
# exact values of the two doubles that the input names and computes the
# root in 60-digit decimal arithmetic; only cases whose root is far from
# a half-way point, compared with the few units in the last place that
# log and exp may lose, are kept, so both routes must round alike.
import os
import sys
from decimal import Decimal, localcontext, ROUND_FLOOR

# Run as a plain script, the harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests"))
from harness import differential, spell

SPACE = [" ", "\n", "\t", "  ", "\r\n", " \v ", "\f", "\n\n"]
# Not numbers, not even in part: the pair after one must go unanswered.
ENDWORDS = ["end", "x", "-", ".", "+.e1", "e5", "inf", "nan", "#", "27x",
            "0x10", "1e", "2.5e+", "16,", "1.2.3"]
MAXROOT = 10 ** 12


def spell_integer(rng, digits):
    """The same whole number written in one of several ways."""
    way = rng.randrange(6)
    if way == 1:
        return spell(rng, digits, 1)
    if way == 2:
        return digits + rng.choice([".", ".0", ".000"])
    if way == 3:
        return "0.%se%d" % (digits, len(digits))
    if way == 4:
        return "%s.%sE+%d" % (digits[0], digits[1:], len(digits) - 1)
    if way == 5:
        return digits + "e0"
    return digits


def exact_power(rng):
    k = rng.choice([0, 1, rng.randrange(2, 50),
                    int(10 ** rng.uniform(0, 9))])
    if k < 2:
        n = rng.randrange(1, 1000)
    else:
        n = rng.randrange(1, min(1000, int(307 / Decimal(k).log10())) + 1)
    return spell_integer(rng, str(n)), spell_integer(rng, str(k ** n)), k


def decimal_text(rng):
    """A positive decimal with a fraction and, often, an exponent."""
    whole = str(rng.randrange(0, 10 ** rng.randrange(1, 8)))
    frac = "".join(rng.choice("0123456789")
                   for _ in range(rng.randrange(0, 7)))
    text = "%s.%s" % (whole, frac) if frac or rng.random() < 0.5 else whole
    if rng.random() < 0.6:
        text += "%s%d" % (rng.choice("eE"), rng.randrange(-30, 60))
    return text


def reference_root(n, p):
    """The nearest whole number to the root, or None if too close to call."""
    with localcontext() as ctx:
        ctx.prec = 60
        root = (Decimal(p).ln() / Decimal(n)).exp()
        if root >= MAXROOT:
            return None
        below = root.to_integral_value(rounding=ROUND_FLOOR)
        margin = root * Decimal("1e-13") + Decimal("1e-9")
        if abs(root - below - Decimal("0.5")) <= margin:
            return None
        return int(below) + (root - below > Decimal("0.5"))


def fractional(rng):
    while True:
        n = "%.*f" % (rng.randrange(1, 5), rng.uniform(0.05, 20))
        if rng.random() < 0.1:
            n = "-" + n
        p = decimal_text(rng)
        if float(n) == 0 or float(p) == 0:
            continue
        k = reference_root(float(n), float(p))
        if k is not None:
            return n, p, k


def make(rng):
    stdin, want = [], []
    for _ in range(rng.randrange(1, 15)):
        if rng.random() < 0.05:
            n, p, k = str(rng.randrange(1, 9)), rng.choice(
                ["0", "-0", "0.000", "0e40"]), 0
        elif rng.random() < 0.6:
            n, p, k = exact_power(rng)
        else:
            n, p, k = fractional(rng)
        stdin += [rng.choice(SPACE), n, rng.choice(SPACE), p]
        want.append("%d\n" % k)
    if rng.random() < 0.3:
        # Whatever follows a word where a pair would begin goes unread.
        stdin += [rng.choice(SPACE), rng.choice(ENDWORDS), " 2 16"]
    stdin.append(rng.choice(["", "\n"]))
    return "".join(stdin), "".join(want)


if __name__ == "__main__":
    differential(make, rounds=300)
