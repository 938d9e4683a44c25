#!/usr/bin/env python3
"""Write one program's test inputs as AFL++ seeds.

usage: seeds.py NAME DIR   (from the top directory)

The seeds are the standard inputs of the rows of NAME/tests/cases.py,
NAME/example.in, the kept inputs of NAME/tests/corpus and a few streams
of make() in NAME/tests/reference.py.
"""

import hashlib
import os
import random
import runpy
import sys

# The harness is found beside the runners in tests/.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, "tests"))
import harness

SEED_MAX = 1 << 14  # bytes; the fuzzer mutates small seeds best


def main():
    name, out = sys.argv[1:]
    inputs = []
    cases = os.path.join(name, "tests", "cases.py")
    if os.path.exists(cases):
        inputs += [row[1] for row in runpy.run_path(cases)["CASES"]
                   if isinstance(row[1], (str, bytes))]
    example = os.path.join(name, "example.in")
    if os.path.exists(example):
        with open(example, "rb") as f:
            inputs.append(f.read())
    corpus = os.path.join(name, "tests", "corpus")
    if os.path.isdir(corpus):
        for entry in sorted(os.listdir(corpus)):
            with open(os.path.join(corpus, entry), "rb") as f:
                inputs.append(f.read())
    reference = os.path.join(name, "tests", "reference.py")
    if os.path.exists(reference):
        module = harness.load("reference", reference)
        inputs += [module.make(random.Random(s))[0] for s in range(1, 9)]
    written = set()
    for data in inputs:
        data = harness.as_bytes(data)[:SEED_MAX]
        digest = hashlib.sha1(data).hexdigest()[:12]
        if data and digest not in written:
            written.add(digest)
            with open(os.path.join(out, digest), "wb") as f:
                f.write(data)
    if not written:  # a program that reads nothing still needs a seed
        with open(os.path.join(out, "empty"), "wb") as f:
            f.write(b"\n")
    print("%d seeds in %s" % (len(written) or 1, out))


if __name__ == "__main__":
    main()
