# sumpairs never reads its input: the same 210 bytes whatever stdin holds.
from harness import CLOSED

TABLE = (b"         6         8\n"
         b"        35        49\n"
         b"       204       288\n"
         b"      1189      1681\n"
         b"      6930      9800\n"
         b"     40391     57121\n"
         b"    235416    332928\n"
         b"   1372105   1940449\n"
         b"   7997214  11309768\n"
         b"  46611179  65918161\n")

CASES = [
    # name, stdin, stdout, status, stderr
    ("empty input", "", TABLE, 0, ""),
    ("input holding data, text and every byte",
     b"6 8\n35 49\nnot a number\n" + bytes(range(256)) * 20, TABLE, 0, ""),
    ("input closed", CLOSED, TABLE, 0, ""),
]
