#!/usr/bin/env python3
"""Single-point mutants of a program, each run against the program's own
tests, to find what those tests let through.  Not part of the test command.

usage: mutate.py [--count N] [--seed S] [--jobs J] [--lines A-B]
                 [--only LINE:COL:TEXT ...] [--again LISTING] BUILD NAME...

BUILD is a configured and built release tree (build/release): its compile
and link flags for NAME, its other programs and its interposition library
are used.  For each NAME, N mutation sites (default 50) are drawn, seeded,
from the code of NAME/NAME.cpp outside comments, string literals,
static_asserts and the preprocessor branches that the build leaves out; each
mutant is the source with one change (a comparison, an arithmetic or a
logical operator swapped, an integer constant moved by one, a condition
negated, a statement deleted, true and false swapped), built with the
release flags into a temporary directory and run against what
`ctest -R '^NAME\\.'` runs, in that order, stopping at the first test that
fails.  One line per mutant goes to standard output:

    NAME LINE:COL killed TEST | survived | same code | no build  -- change

"same code" is a mutant whose stripped program is byte for byte the
original's, so no test can tell them apart.  A survivor is read by hand:
equivalent (no input shows it, or it changes speed alone), or a gap, which
a new test closes.  --only repeats given mutants (LINE:COL:TEXT, the
replacement text as the listing shows it after "->"), and --again the
survivors of an earlier listing, for a source changed only elsewhere.
Nothing here is scored or counted against a threshold.
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "tests"))
import programs  # noqa: E402

TEST_TIMEOUT = 90  # seconds for one test command; a mutant may hang
RUN_TIMEOUT = 5  # seconds for one run of the program, not the tests' 60
# Each test script runs with harness.TIMEOUT cut to RUN_TIMEOUT, so that a
# mutant that hangs is given up on soon, and ends at the first "FAIL" line
# it prints: one failure kills the mutant.  Its own directory comes first on
# the module path, as for a script run by name (direct.py imports the
# reference beside it).
BOOT = ("import builtins, os, runpy, sys, harness\n"
        "harness.TIMEOUT = %d\n"
        "def say(*a, p=builtins.print, **k):\n"
        "    if a and str(a[0]).startswith('FAIL'):\n"
        "        os._exit(1)\n"
        "    p(*a, **k)\n"
        "builtins.print = say\n"
        "sys.argv = sys.argv[1:]\n"
        "sys.path.insert(0, os.path.dirname(os.path.abspath(sys.argv[0])))\n"
        "runpy.run_path(sys.argv[0], run_name='__main__')" % RUN_TIMEOUT)


def code_mask(text):
    """For each character of a C++ source, whether it is code: not inside a
    comment, a string or a character literal, nor on a preprocessor line,
    nor in a static_assert, whose condition the compiler checks and the
    program does not contain."""
    mask = [True] * len(text)
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and text[i:].lstrip(" \t").startswith("#"):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        at_line_start = c == "\n"
        if text.startswith("/*", i):
            j = text.find("*/", i + 2) + 2
            for k in range(i, j):
                mask[k] = False
            i = j
        elif text.startswith("//", i):
            j = text.find("\n", i)
            for k in range(i, j):
                mask[k] = False
            i = j
        elif c in "\"'":
            j = i + 1
            while text[j] != c:
                j += 2 if text[j] == "\\" else 1
            for k in range(i, j + 1):
                mask[k] = False
            i = j + 1
        elif re.match(r"static_assert\b", text[i:i + 14]) and (
                i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            # Its parentheses, past those in its message.
            j, depth = text.index("(", i) + 1, 1
            while depth:
                if text[j] == '"':
                    j = re.compile(r'"(?:\\.|[^"\\])*"').match(text, j).end()
                    continue
                depth += {"(": 1, ")": -1}.get(text[j], 0)
                j += 1
            for k in range(i, j):
                mask[k] = False
            i = j
        else:
            i += 1
    return mask


def active_lines(tools, source):
    """The lines of source that hold code the compiler sees with the
    build's flags: a line of a preprocessor branch not taken is not among
    them.  The preprocessor keeps each line of the source that it passes
    on at its place, as its line markers say."""
    cxx, words, _ = tools
    out = subprocess.run([cxx, *words, "-E", source], capture_output=True,
                         text=True, check=True).stdout
    lines, line, ours = set(), 0, False
    for row in out.split("\n"):
        m = re.match(r'# (\d+) "(.*)"', row)
        if m:
            line, ours = int(m.group(1)), m.group(2) == source
            continue
        if ours and row.strip():
            lines.add(line)
        line += 1
    return lines


# Operator swaps.  The sources are formatted with blanks around every binary
# operator, and none around a sign, a pointer or a template's brackets, so a
# binary operator is matched only between blanks.
BINARY = {"==": ["!="], "!=": ["=="], "<=": ["<", ">"], ">=": [">", "<"],
          "<": ["<=", ">"], ">": [">=", "<"], "&&": ["||"], "||": ["&&"],
          "+": ["-"], "-": ["+"], "*": ["/"], "<<": [">>"], ">>": ["<<"],
          "&": ["|"], "|": ["&"], "+=": ["-="], "-=": ["+="]}
OTHERS = [(r"\+\+", ["--"]), (r"--", ["++"]), (r"\btrue\b", ["false"]),
          (r"\bfalse\b", ["true"])]


def sites(text):
    """Every mutation as (offset, length, replacement), in source order."""
    mask = code_mask(text)
    found = []

    def code(a, b):
        return all(mask[a:b])

    for m in re.finditer(r"(?<= )(==|!=|<=|>=|<<|>>|&&|\|\||\+=|-=|[<>+*&|-])"
                         r"(?=[ \n])", text):
        if code(m.start(), m.end()):
            for new in BINARY[m.group()]:
                found.append((m.start(), len(m.group()), new))
    for pattern, news in OTHERS:
        for m in re.finditer(pattern, text):
            if code(m.start(), m.end()):
                for new in news:
                    found.append((m.start(), len(m.group()), new))
    for m in re.finditer(r"(?<![\w.])(\d+)(?![\w.])", text):
        if code(m.start(), m.end()):
            v = int(m.group(1))
            found.append((m.start(), len(m.group()), str(v + 1)))
            if v > 0:
                found.append((m.start(), len(m.group()), str(v - 1)))
    for m in re.finditer(r"\b(if|while) \(", text):
        if not code(m.start(), m.end()):
            continue
        depth, j = 1, m.end()
        while depth:
            depth += {"(": 1, ")": -1}.get(text[j], 0)
            j += 1
        inner = text[m.end():j - 1]
        found.append((m.end(), len(inner), "!(%s)" % inner))
    # A whole statement on one line: an assignment, a call, a return or a
    # continue/break, deleted.
    for m in re.finditer(r"(?m)^[ \t]+([^\n;{}]*;)[ \t]*$", text):
        stmt = m.group(1)
        if not code(m.start(1), m.end(1)) or re.match(
                r"(static|constexpr|const|int|bool|char|u?int\d+_t|size_t|"
                r"ssize_t|double|auto|pollfd|va_list|using)\b", stmt):
            continue
        found.append((m.start(1), len(stmt), ";"))
    return sorted(set(found))


def where(text, offset):
    line = text.count("\n", 0, offset) + 1
    return line, offset - (text.rfind("\n", 0, offset) + 1) + 1


def describe(old, new):
    """A mutation as the listing shows it, on one line."""
    return " ".join(("%s -> %s" % (old.strip()[:60], new[:60])).split())


def flags(build, name):
    """The compile command of NAME in the build, as a list with {src} and
    {obj} for the source and object, and the link options after it."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entry = next(e for e in json.load(f)
                     if e["file"].endswith("/%s.cpp" % name))
    words = shlex.split(entry["command"])
    words = [w for w in words[1:] if w != "-c"]
    k = words.index("-o")
    del words[k:k + 2]
    words = [w for w in words if not w.endswith("%s.cpp" % name)]
    with open(os.path.join(build, "build.ninja")) as f:
        ninja = f.read()
    block = re.search(r"\nbuild bin/%s: .*?\n((?:  .*\n)+)" % name,
                      ninja).group(1)
    link = []
    for key in ("FLAGS", "LINK_FLAGS", "LINK_LIBRARIES"):
        m = re.search(r"  %s = (.*)" % key, block)
        if m and key != "FLAGS":
            link += shlex.split(m.group(1))
    return shlex.split(entry["command"])[0], words, link


def tests(name, exe, bindir, build):
    """The commands that ctest -R '^NAME\\.' runs, the fastest first."""
    d = os.path.join(TOP, name, "tests")
    py = [sys.executable, "-c", BOOT]
    lib = os.path.join(build, "tests", "libinterpose.so")
    rows = [("cases", [*py, os.path.join(TOP, "tests", "casetable.py"), exe,
                       os.path.join(d, "cases.py")]),
            ("interposed", [*py, os.path.join(TOP, "tests", "interposed.py"),
                            exe, os.path.join(d, "cases.py"), lib])]
    if os.path.exists(os.path.join(d, "reference.py")):
        rows.append(("reference", [*py, os.path.join(d, "reference.py"), exe]))
    if os.path.exists(os.path.join(d, "direct.py")):
        rows.append(("direct", [*py, os.path.join(d, "direct.py"), exe]))
    if os.path.exists(os.path.join(d, "sweep.py")):
        rows.append(("sweep", [*py, os.path.join(TOP, "tests", "sweep.py"),
                               exe, os.path.join(d, "sweep.py")]))
    if os.path.exists(os.path.join(d, "corpus")):
        rows.append(("corpus", [*py, os.path.join(TOP, "tests", "sweep.py"),
                                exe, "--replay", os.path.join(d, "corpus")]))
    rows.append(("manual", [*py, os.path.join(TOP, "tests", "manpage.py"),
                            bindir, os.path.join(TOP, name, name + ".1")]))
    return rows


def env(build):
    """The environment that CTest gives the tests."""
    e = dict(os.environ)
    e.update({"PYTHONPATH": os.path.join(TOP, "tests"),
              "PYTHONDONTWRITEBYTECODE": "1",
              "SUITE_PLATFORM": os.path.join(build, "tests", "platform")})
    return e


def stripped(path):
    out = path + ".stripped"
    subprocess.run(["strip", "-o", out, path], check=True)
    with open(out, "rb") as f:
        return f.read()


def compile_one(cxx, words, link, source, exe):
    return subprocess.run([cxx, *words, source, "-o", exe, *link],
                          stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


def try_mutant(name, text, site, build, tools, original):
    offset, length, new = site
    line, col = where(text, offset)
    old = text[offset:offset + length]
    change = describe(old, new)
    head = "%s %d:%d" % (name, line, col)
    with tempfile.TemporaryDirectory(prefix="mutant-") as tmp:
        source = os.path.join(tmp, name + ".cpp")
        with open(source, "w") as f:
            f.write(text[:offset] + new + text[offset + length:])
        bindir = os.path.join(tmp, "bin")
        os.mkdir(bindir)
        exe = os.path.join(bindir, name)
        if not compile_one(*tools, source, exe):
            return "%s no build  -- %s" % (head, change)
        if stripped(exe) == original:
            return "%s same code  -- %s" % (head, change)
        for other in programs.programs(TOP):
            if other != name:
                os.symlink(os.path.abspath(os.path.join(build, "bin", other)),
                           os.path.join(bindir, other))
        test = first_failing(name, exe, bindir, build, tmp)
        if test:
            return "%s killed %s  -- %s" % (head, test, change)
        return "%s survived  -- %s" % (head, change)


def first_failing(name, exe, bindir, build, cwd):
    """The first of the program's tests that exe fails, or None."""
    for test, command in tests(name, exe, bindir, build):
        try:
            p = subprocess.run(command, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env(build),
                               timeout=TEST_TIMEOUT, cwd=cwd)
            if p.returncode not in (0, 77):
                return test
        except subprocess.TimeoutExpired:
            return test
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--count", type=int, default=50)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--lines", help="only sites on lines A-B")
    ap.add_argument("--only", action="append", default=[],
                    help="LINE:COL:TEXT mutants to run again")
    ap.add_argument("--again", metavar="LISTING",
                    help="run the survivors of an earlier listing again")
    ap.add_argument("--list", action="store_true",
                    help="list the drawn mutants without building them")
    ap.add_argument("build")
    ap.add_argument("names", nargs="+")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    jobs = []
    for name in args.names:
        source = os.path.join(TOP, name, name + ".cpp")
        with open(source) as f:
            text = f.read()
        tools = flags(build, name)
        # Only code that the program contains: no branch of the
        # preprocessor that this build leaves out.
        active = active_lines(tools, source)
        all_sites = [s for s in sites(text) if where(text, s[0])[0] in active]
        if args.lines:
            a, b = map(int, args.lines.split("-"))
            all_sites = [s for s in all_sites
                         if a <= where(text, s[0])[0] <= b]
        if args.again:
            with open(args.again) as f:
                wanted = {tuple(m.groups()) for m in re.finditer(
                    r"(?m)^%s (\d+:\d+) survived  -- (.*)$" % name,
                    f.read())}
            chosen = [s for s in all_sites if (
                "%d:%d" % where(text, s[0]),
                describe(text[s[0]:s[0] + s[1]], s[2])) in wanted]
        elif args.only:
            chosen = []
            for site in args.only:
                line, col, new = site.split(":", 2)
                chosen += [s for s in all_sites
                           if where(text, s[0]) == (int(line), int(col))
                           and s[2] == new]
        else:
            rng = random.Random("%s %d" % (name, args.seed))
            chosen = sorted(rng.sample(all_sites,
                                       min(args.count, len(all_sites))))
        if args.list:
            for s in chosen:
                line, col = where(text, s[0])
                print("%s %d:%d %s -> %s" % (name, line, col,
                                             text[s[0]:s[0] + s[1]][:60],
                                             s[2][:60]))
            continue
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, name + ".cpp")
            shutil.copy(os.path.join(TOP, name, name + ".cpp"), src)
            exe = os.path.join(tmp, name)
            if not compile_one(*tools, src, exe):
                sys.exit("%s: the unchanged source does not build" % name)
            original = stripped(exe)
            # The unchanged program passes, within the time limits above,
            # or no mutant's result would mean anything.
            failing = first_failing(name, os.path.join(build, "bin", name),
                                    os.path.join(build, "bin"), build, tmp)
            if failing:
                sys.exit("%s: the unchanged program fails %s" % (name,
                                                                 failing))
        jobs += [(name, text, s, build, tools, original) for s in chosen]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for line in pool.map(lambda j: try_mutant(*j), jobs):
            print(line, flush=True)


if __name__ == "__main__":
    main()
