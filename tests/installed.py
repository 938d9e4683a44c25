#!/usr/bin/env python3
"""Run the programs' own tests on programs installed in a directory.

usage: installed.py [--man DIR] [--version V] [--platform PROBE] [--jobs N]
                    BINDIR

Runs, from this source tree and with no build tree, what CTest runs for
each program on the one in BINDIR (such as /usr/bin, or the bin/ of an
unpacked package): its case table (casetable.py, quoting the installed
page), the examples of its installed page (manpage.py), its randomized
comparison (NAME/tests/reference.py), its test against the direct form
(NAME/tests/direct.py, where it has one), its sweep and its kept corpus
(sweep.py); then the examples of the installed numfilters(7) and of the
README.  Each test stays in its own script; this one only runs them, a
few at once, and adds up what they report.

The pages are DIR/man1/NAME.1 and DIR/man7/numfilters.7, gzipped (.gz,
as packages install them) or plain (as `cmake --install` does), or all in
DIR itself (a build tree's man/); DIR is BINDIR/../share/man unless
given.  --version V is the exact version that every --version must
print; without it, the base version of the top CMakeLists.txt with any
build's suffix is accepted (casetable.py).

nthroot's table asks a probe for the answers that are the platform's
(tests/platform.cpp; SUITE_PLATFORM in CTest): the one named by
--platform or SUITE_PLATFORM; else one compiled here from
tests/platform.cpp by $CXX or c++ into a temporary directory; else, on a
machine without a compiler, a script that asks the same questions of this
machine's C library through ctypes.  Under SUITE_WRAPPER (qemu-user for a
program of another machine, say) the probe must be given, built for the
programs' machine: one built or run here would answer for this one.

It prints a line for each program, with the checks that each of its tests
passed, then the output of every test that failed and a summary, and exits
1 if any test failed, ended without a count or checked nothing.
"""

import argparse
import concurrent.futures
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import programs  # noqa: E402

TIMEOUT = 1800  # seconds for one test; a sweep under qemu-user is slow

# The same questions as tests/platform.cpp, of the C library that this
# Python runs on, for a machine without a compiler.
PROBE_SCRIPT = r'''
import ctypes, ctypes.util, math, sys
libc = ctypes.CDLL(ctypes.util.find_library("c"))
libm = ctypes.CDLL(ctypes.util.find_library("m"))
libc.strtod.restype = libm.log.restype = libm.exp.restype = ctypes.c_double
libc.strtod.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
libm.log.argtypes = libm.exp.argtypes = [ctypes.c_double]
args = [a.encode() for a in sys.argv[1:]]
if len(args) < 2 or len(args) % 2:
    sys.exit("usage: platform N P [N P]...")
def divide(a, b):
    # As the machine divides: Python refuses a zero divisor, which the
    # machine takes as an infinity of the divisor's sign; 0 by 0 gives the
    # machine's own not-a-number, as 0 times infinity does.
    return a / b if b else a * math.copysign(math.inf, b)
buf = ctypes.create_string_buffer(512)
for n, p in zip(args[::2], args[1::2]):
    root = libm.exp(divide(libm.log(libc.strtod(p, None)),
                           libc.strtod(n, None)))
    libc.snprintf(buf, len(buf), b"%.0f\n", ctypes.c_double(root))
    sys.stdout.buffer.write(buf.value)
'''


def find_page(man, name, section):
    """The installed page NAME.SECTION under man, gzipped or plain, in
    manSECTION/ or, as in a build tree's man/, in man itself."""
    for where in ("man%s" % section, ""):
        for page in ("%s.%s" % (name, section), "%s.%s.gz" % (name, section)):
            path = os.path.join(man, where, page)
            if os.path.isfile(path):
                return path
    sys.exit("no page %s(%s) in %s/man%s (give --man DIR)"
             % (name, section, man, section))


def platform_probe(given, tmp):
    """The probe for nthroot's table, and how it was found."""
    if given:
        return given, given
    if os.environ.get("SUITE_WRAPPER"):
        sys.exit("under SUITE_WRAPPER, give --platform: the probe "
                 "(tests/platform.cpp) built for the programs' machine")
    probe = os.path.join(tmp, "platform")
    compiler = os.environ.get("CXX") or "c++"
    if shutil.which(compiler):
        built = subprocess.run(
            [compiler, "-O2", "-o", probe,
             os.path.join(HERE, "platform.cpp"), "-lm"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if built.returncode != 0:
            sys.exit("%s cannot build tests/platform.cpp:\n%s"
                     % (compiler, built.stdout.decode("latin-1")))
        return probe, "tests/platform.cpp, built by " + compiler
    with open(probe, "w") as f:
        f.write("#!%s\n%s" % (sys.executable, PROBE_SCRIPT))
    os.chmod(probe, 0o755)
    return probe, "no compiler: the C library, through ctypes"


def tests(bindir, man):
    """(title, group, command) for every test, in CTest's order: a
    program's tests are its group, and the overview page and the README
    each one of their own."""
    def script(name):
        return os.path.join(HERE, name)

    found = []
    for name in programs.programs(TOP):
        exe = os.path.join(bindir, name)
        if not os.path.isfile(exe):
            sys.exit("%s has no program %s" % (bindir, name))
        page = find_page(man, name, 1)
        own = os.path.join(TOP, name, "tests")
        found.append(("%s.cases" % name, name,
                      [script("casetable.py"), exe,
                       os.path.join(own, "cases.py"), page]))
        found.append(("%s.manual" % name, name,
                      [script("manpage.py"), bindir, page]))
        if os.path.exists(os.path.join(own, "reference.py")):
            found.append(("%s.reference" % name, name,
                          [os.path.join(own, "reference.py"), exe]))
        if os.path.exists(os.path.join(own, "direct.py")):
            found.append(("%s.direct" % name, name,
                          [os.path.join(own, "direct.py"), exe]))
        if os.path.exists(os.path.join(own, "sweep.py")):
            found.append(("%s.sweep" % name, name,
                          [script("sweep.py"), exe,
                           os.path.join(own, "sweep.py")]))
        if os.path.isdir(os.path.join(own, "corpus")):
            found.append(("%s.corpus" % name, name,
                          [script("sweep.py"), exe, "--replay",
                           os.path.join(own, "corpus")]))
    found.append(("numfilters.manual", "numfilters.7",
                  [script("manpage.py"), bindir,
                   find_page(man, "numfilters", 7)]))
    found.append(("readme", "README.md",
                  [script("manpage.py"), bindir,
                   os.path.join(TOP, "README.md")]))
    return found


def run(command, env, cwd):
    """Run one test; return (passed, failed, output), passed and failed
    None where it gave no count."""
    try:
        p = subprocess.run([sys.executable, *command], env=env, cwd=cwd,
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=TIMEOUT)
        out, status = p.stdout, p.returncode
    except subprocess.TimeoutExpired as e:
        out, status = (e.stdout or b"") + b"\n(timed out)\n", None
    text = out.decode("utf-8", "replace")
    counts = re.findall(r"^(\d+) passed, (\d+) failed$", text, re.M)
    if not counts:
        return None, None, text
    passed, failed = map(int, counts[-1])
    # A count that is all passes from a test that failed is not trusted;
    # one that skipped a check it could not make here (77) names it.
    if status not in (0, 77) and not failed:
        failed = 1
    return passed, failed, text


def bad(results):
    """The tests that failed, or gave no count, or checked nothing."""
    return [t for t, (passed, failed, _) in results.items()
            if failed is None or failed or not passed]


def summary(title, result):
    """A test's part of its program's line: its kind and its count."""
    passed, failed, _ = result
    kind = title.rsplit(".", 1)[-1]
    if failed is None:
        return "%s FAILED with no count" % kind
    if failed:
        return "%s %d FAILED of %d" % (kind, failed, passed + failed)
    return "%s %d" % (kind, passed) if passed else kind + " checked NOTHING"


def main():
    parser = argparse.ArgumentParser(
        description="Run the programs' own tests on the programs in BINDIR.")
    parser.add_argument("bindir", metavar="BINDIR")
    parser.add_argument("--man", metavar="DIR",
                        help="the pages' directory, holding man1/ and man7/ "
                        "(default BINDIR/../share/man)")
    parser.add_argument("--version", metavar="V",
                        help="the exact version that --version must print "
                        "(default: the base version with any suffix)")
    parser.add_argument("--platform", metavar="PROBE",
                        default=os.environ.get("SUITE_PLATFORM") or None,
                        help="the probe for nthroot's table, built from "
                        "tests/platform.cpp (default SUITE_PLATFORM, or "
                        "built here)")
    parser.add_argument("--jobs", type=int, metavar="N",
                        default=len(os.sched_getaffinity(0)),
                        help="tests run at once (default: the usable cores)")
    args = parser.parse_args()
    bindir = os.path.abspath(args.bindir)
    man = os.path.abspath(args.man or os.path.join(bindir, os.pardir,
                                                   "share", "man"))
    if not os.path.isdir(bindir):
        sys.exit("%s is not a directory" % bindir)
    found = tests(bindir, man)

    tmp = tempfile.mkdtemp(prefix="installed.")
    try:
        probe, how = platform_probe(
            args.platform and os.path.abspath(args.platform), tmp)
        print("programs from %s, pages from %s" % (bindir, man))
        print("nthroot's platform probe: %s" % how)
        env = dict(os.environ, PYTHONPATH=HERE, PYTHONDONTWRITEBYTECODE="1",
                   SUITE_PLATFORM=probe)
        if args.version:
            env["SUITE_VERSION"] = args.version
            env.pop("SUITE_VERSION_FILE", None)
        # The tests run in a directory of their own, so that the source
        # tree may be read-only and the user any user.
        work = os.path.join(tmp, "work")
        os.mkdir(work)
        # One line for each program, in the order of the list, as soon as
        # its tests are done; they run a few at once, across programs.
        results = {}
        with concurrent.futures.ThreadPoolExecutor(max(args.jobs, 1)) as pool:
            running = [(title, group, pool.submit(run, command, env, work))
                       for title, group, command in found]
            for group in dict.fromkeys(g for _, g, _ in found):
                mine = [(t, f) for t, g, f in running if g == group]
                for title, future in mine:
                    results[title] = future.result()
                failed = set(bad(results)) & {t for t, _ in mine}
                print("%-4s %-12s %s" % (
                    "FAIL" if failed else "ok", group,
                    ", ".join(summary(t, results[t]) for t, _ in mine)),
                      flush=True)
    finally:
        shutil.rmtree(tmp)

    failures = bad(results)
    for title, _, command in found:
        if title in failures:
            print("\n==== %s: %s" % (title, shlex.join(["python3", *command])))
            print(results[title][2].rstrip())
    passed = sum(r[0] or 0 for r in results.values())
    failed = sum(r[1] or 0 for r in results.values())
    print("\n%d programs, %d tests: %d checks passed, %d failed; %s"
          % (len(programs.programs(TOP)), len(found), passed, failed,
             "failed: " + " ".join(failures)
             if failures else "all tests passed"))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
