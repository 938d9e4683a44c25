#!/usr/bin/env python3
"""The input and output layer of every program, held to one text.

usage: layer.py [--write] SOURCE_DIR

The programs are those of the top CMakeLists.txt (tests/programs.py), every
one of them checked: a reading program (one with example.in) must carry the
whole layer, and one that only writes its output part.  Each program
carries its own copy of the layer, as one block that starts at its banner
comment and ends where main begins.  The block is cut into its items:
each group of declarations (the lines from a comment or a blank line to
the next blank line, named after the first name it declares) and each
function, with the comment above it; with the program's name written as
NAME, every item must read as minpath's copy, in the same order, but for
the differences listed in DIFFERENCES.  The programs that only write
carry the output part of the layer, and the argument handling, alone: the
groups of the output buffer and of how much of a word or an argument a
message shows, and the functions of WRITER_ITEMS.

A comment of the layer is reworded in minpath's copy alone: with --write,
the test writes every other copy's items as the reference wants them (the
listed differences applied, a program's own items and own comments kept)
and then checks again.  The listed replacements are of code, never of a
comment: a change to code that one of them replaces is the one case that
needs more, and the test names that difference.  A reading program's
first preprocessor line, before any include, asks for 64-bit file offsets.
"""

import difflib
import os
import re
import sys

import programs

REFERENCE = "minpath"
BANNER = {
    "reader": "/* The input and output layer: one text in every program "
              "that reads input. */\n",
    "writer": "/* The output layer, the same text as in the programs that "
              "read input. */\n",
}
# What a reading program defines before its first include, so that off_t,
# and the layer's lseek, have 64 bits on every system.
OFFSETS = "#define _FILE_OFFSET_BITS 64"
# The items of the layer that the programs which only write carry.
WRITER_ITEMS = ["outsize", "shown", "emit", "flushed", "put", "show", "say",
                "cannot", "refuse", "arguments"]

OWN = "own"        # the program's own version: not compared
ABSENT = "absent"  # the program has no such item
# In a list of replacements: the comment above the item is the program's
# own, where minpath's would not be true of it; the rest is compared.
COMMENT = "comment"

# The steps of the integer readers' conversion, which nthroot has none of.
CONVERSION = ["load8", "nondigits", "eightdigits", "twodigits", "convert"]
# (program, item): (why, OWN, ABSENT, or the (old, new) replacements that
# turn minpath's copy into the program's, with COMMENT among them where the
# comment is the program's own).  What differs between the integer readers
# is declared before the banner, as takezero is.
DIFFERENCES = {
    ("nthroot", "blocksize"): (
        "it looks at no byte past a block, as from_chars converts a double "
        "where it stands, and its words are not integers",
        [COMMENT, ("slack = 7;", "slack = 0;")]),
    ("nthroot", "word"): (
        "a number it shows may have a point and an exponent",
        [COMMENT]),
    ("nthroot", "inrange"): (
        "its numbers are doubles with no limits of the program's own",
        ABSENT),
    **{("nthroot", item): (
        "its numbers are doubles, which from_chars converts where they "
        "stand", ABSENT) for item in CONVERSION},
    ("nthroot", "numeric"): (
        "the bytes a decimal floating-point number is written with", OWN),
    ("nthroot", "readnum"): (
        "reads the decimal floating-point syntax of any length into a "
        "double, underflow to 0 with its sign", OWN),
    **{(name, "cut"): (
        "a case is one number, so no number of a case goes on from another "
        "on its line", ABSENT) for name in ("elimstep", "factexp")},
    ("nthroot", "badnum"): (
        "a double has no lo and hi: too large is beyond the range of a "
        "double", OWN),
}
# item: (why, replacements), the differences of every program that only
# writes; their comments are their own, which speak of no --strict.
WRITER_DIFFERENCES = {
    "arguments": (
        "reads no input, so it takes no --strict or --lines, its usage line "
        "names neither, and --help has no case to describe",
        [COMMENT,
         ("\tfor (; argc > 1; argc--, argv++)\n"
          '\t\tif (!strict && std::strcmp(argv[1], "--strict") == 0)\n'
          "\t\t\tstrict = true;\n"
          '\t\telse if (!lined && std::strcmp(argv[1], "--lines") == 0)\n'
          "\t\t\tlined = true;\n\t\telse\n\t\t\tbreak;\n"
          "\tbool alone = !strict && !lined;\n", ""),
         ("(3 * sizeof progname + sizeof purpose + sizeof onecase + 80\n"
          "\t    <= sizeof reply);",
          "(\n\t    3 * sizeof progname + sizeof purpose + 64 "
          "<= sizeof reply);"),
         ("%s - %s\\n%s\\n", "%s - %s\\n"), ("purpose, onecase,", "purpose,"),
         ("alone && ", ""), ("alone && ", ""),
         (" [--strict] [--lines] [--] < input\\n", " [--]\\n")]),
    "refuse": (
        "reads no input and takes no --strict or --lines: an operand is "
        "refused because it takes no arguments, --strict and --lines are "
        "options it does not know, and the usage line names neither",
        [COMMENT,
         ("the cases are read from standard input", "it takes no arguments"),
         ('\t} else if (std::strcmp(arg, "--strict") == 0\n'
          '\t    || std::strcmp(arg, "--lines") == 0) {\n'
          '\t\twhat = "option ";\n\t\twhy = " is given twice";\n', ""),
         (" [--strict] [--lines] [--] < input\\n", " [--]\\n")]),
}

FUNCTION = re.compile(r"^(?:\[\[[^\n]*\]\] )?static [^\n(]*\n(\w+)\(",
                      re.MULTILINE)


def block(path, banner):
    """The layer's text in the source at path, or None without its banner."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = text.find(banner)
    end = text.find("\nint\nmain(")
    if start < 0 or end < start:
        return None
    return text[start + len(banner):end + 1]


def groups(declarations):
    """The groups of declarations, as (name, text): each the lines up to a
    blank line, named after the first name declared below its comment."""
    found = []
    for text in declarations.strip("\n").split("\n\n"):
        code = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
        m = re.search(r"(\w+)\s*[\[=;,]", code)
        found.append((m.group(1) if m else text.split()[0], text + "\n"))
    return found


def comment(text):
    """The comment that opens text, and the rest."""
    if text.startswith("/*"):
        end = text.index("*/") + 3
        return text[:end], text[end:]
    return "", text


def items(text):
    """The items of a text in order, as (name, text): first all that is not
    a static function, as one, then each static function with the comment
    above it."""
    found, rest, at = [], [], 0
    for m in FUNCTION.finditer(text):
        begin = m.start()
        before = text[:begin]
        if before.endswith("*/\n"):
            begin = before.rindex("\n/*") + 1
        end = text.index("\n}\n", m.start()) + 3
        rest.append(text[at:begin])
        found.append((m.group(1), text[begin:end]))
        at = end
    rest.append(text[at:])
    declarations = "\n".join(p.strip("\n") for p in rest if p.strip())
    return [("declarations", declarations + "\n")] + found


def diff(want, got, a, b):
    lines = difflib.unified_diff(want.splitlines(True), got.splitlines(True),
                                 a, b)
    return "".join(lines)


def parts(text):
    """The layer's items: its groups of declarations, then its functions."""
    found = items(text)
    return groups(found[0][1]) + found[1:]


def wanted_text(want, have, how):
    """minpath's item, with NAME, as the program should carry it: the listed
    replacements made, and the program's own comment kept under COMMENT.
    Returns (text, the replacements no longer in minpath's)."""
    stale = []
    for change in how or []:
        if change == COMMENT:
            continue
        old, new = change
        if old not in want:
            stale.append(old)
        want = want.replace(old, new, 1)
    if COMMENT in (how or []):
        want = comment(have)[0] + comment(want)[1]
    return want, stale


def compare(root, write=False):
    """The faults of every copy, and how many programs there are.  With
    write, each copy's items that differ are first written as wanted."""
    faults = []
    used = set()
    names = programs.programs(root)
    if REFERENCE not in names or not programs.reads(root, REFERENCE):
        return ["%s, the reference copy, is not a reading program of %s"
                % (REFERENCE, os.path.join(root, "CMakeLists.txt"))], 0

    def load(name, kind):
        path = os.path.join(root, name, name + ".cpp")
        text = block(path, BANNER[kind])
        other = "writer" if kind == "reader" else "reader"
        if text is None and block(path, BANNER[other]) is not None:
            # Whether a program reads is told by its sample input alone.
            sample = os.path.join(root, name, "example.in")
            faults.append(
                "%s carries the layer of a program that %s, but %s %s"
                % (path, "reads input" if other == "reader" else "only writes",
                   sample, "is missing: a reading program has a sample input"
                   if other == "reader" else
                   "is there: only a reading program has a sample input"))
            return None
        if text is None:
            faults.append("%s: no layer block (banner, then main)" % path)
            return None
        if kind == "reader":
            with open(path) as f:
                first = next((line.rstrip("\n") for line in f
                              if line.startswith("#")), None)
            if first != OFFSETS:
                faults.append("%s: its first preprocessor line is %r, not "
                              "%r: every header must see 64-bit file offsets"
                              % (path, first, OFFSETS))
        return [(item, re.sub(r"\b%s\b" % name, "NAME", body), body)
                for item, body in parts(text)]

    reference = load(REFERENCE, "reader")
    if reference is None:
        return faults, len(names)
    ref = {item: body for item, body, _ in reference}
    for name in names:
        if name == REFERENCE:
            continue
        kind = "reader" if programs.reads(root, name) else "writer"
        got = load(name, kind)
        if got is None:
            continue
        have = {item: body for item, body, _ in got}
        raw = {item: body for item, _, body in got}
        rewrites, written = [], []
        wanted = [i for i, _, _ in reference
                  if kind == "reader" or i in WRITER_ITEMS]
        for item in wanted:
            why, how = DIFFERENCES.get((name, item), (None, None))
            if how is not None:
                used.add((name, item))
            elif kind == "writer":
                why, how = WRITER_DIFFERENCES.get(item, (None, None))
            if how == ABSENT:
                if item in have:
                    faults.append("%s has %s, listed as absent (%s)"
                                  % (name, item, why))
                continue
            if item not in have:
                faults.append("%s: %s is missing" % (name, item))
                continue
            if how == OWN:
                continue
            want, stale = wanted_text(ref[item], have[item], how)
            for old in stale:
                faults.append("%s %s: the listed difference %r is no "
                              "longer in %s (tests/layer.py)"
                              % (name, item, old, REFERENCE))
            if have[item] == want:
                continue
            if write and not stale:
                rewrites.append((raw[item], want.replace("NAME", name)))
                written.append(item)
                continue
            faults.append("%s differs from %s in %s:\n%s" % (
                name, REFERENCE, item,
                diff(want, have[item], "%s.cpp %s" % (REFERENCE, item),
                     "%s.cpp %s" % (name, item))))
        for item in have:
            if item not in wanted:
                why, how = DIFFERENCES.get((name, item), (None, None))
                if how != OWN:
                    faults.append("%s: %s is not in %s's layer"
                                  % (name, item, REFERENCE))
                else:
                    used.add((name, item))
        seen = [i for i, _, _ in got if i in wanted]
        if seen != [i for i in wanted if i in have]:
            faults.append("%s: the layer's items stand in another order: %s"
                          % (name, " ".join(seen)))
        if rewrites:
            path = os.path.join(root, name, name + ".cpp")
            with open(path, encoding="utf-8") as f:
                text = f.read()
            start = text.index(BANNER[kind])
            head, tail = text[:start], text[start:]
            for old, new in rewrites:
                tail = tail.replace(old, new, 1)
            with open(path, "w", encoding="utf-8") as f:
                f.write(head + tail)
            print("wrote %s: %s" % (path, " ".join(written)))
    for key in DIFFERENCES:
        if key not in used:
            faults.append("listed difference %s %s matches nothing" % key)
    return faults, len(names)


def main():
    args = sys.argv[1:]
    write = args[:1] == ["--write"]
    args = args[write:]
    if len(args) != 1:
        sys.exit("usage: layer.py [--write] SOURCE_DIR")
    faults, checked = compare(args[0], write)
    if write and not faults:
        faults, checked = compare(args[0])
    for f in faults:
        print("FAIL " + f)
    if any(" differs from " in f for f in faults):
        print("(a change made in %s's copy alone: python3 tests/layer.py "
              "--write %s writes it into the others)" % (REFERENCE, args[0]))
    if not faults:
        print("the layer is one text in %d programs" % checked)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
