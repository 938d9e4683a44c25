# Degrees and numbers in every spelling that reads as binary64, at its
# edges and beyond: zeros and negatives, overflow and underflow, long
# digit strings, infinities and not-a-number, and spellings cut short.
TEXT = ["0", "-0", "1", "-1", "0.5", "-0.5", "1e308", "1.7976931348623157e308",
        "1.8e308", "4.9e-324", "2e-324", "1e-400", "1e400", "-1e400", "inf",
        "-inf", "infinity", "nan", "-nan", "NAN(123)", "0x1p3", "0x", "1.", ".5",
        "5.", "1e", "1e+", "1e-", ".", "-.", "e5", "1" + "0" * 400,
        "0." + "0" * 400 + "1", "1" * 40 + "." + "1" * 40, "1e99999999999",
        "1e-99999999999", "1e" + "9" * 40, "0" * 3000 + "1e-3000",
        "2.2250738585072011e-308"]


def value(rng, num):
    if rng.random() < 0.5:
        return num(1, 100)
    return rng.choice(TEXT)


def case(rng, num):
    return [value(rng, num), value(rng, num)]
