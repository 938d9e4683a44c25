# uglynum never reads its input: the same 38 bytes whatever stdin holds.
from harness import CLOSED

LINE = b"The 1500'th ugly number is 859963392.\n"

CASES = [
    # name, stdin, stdout, status, stderr
    ("empty input", "", LINE, 0, ""),
    ("input holding data, text and every byte",
     b"6 8\n35 49\nnot a number\n" + bytes(range(256)) * 20, LINE, 0, ""),
    ("input closed", CLOSED, LINE, 0, ""),
]
