#!/usr/bin/env python3
"""Large inputs split by GNU parallel as the manual says, against one run.

usage: parallel.py BINDIR PAGE

Reads the commands of PAGE's LARGE INPUTS section (the lines of its
.EX/.EE blocks that run parallel or awk) and runs the ones that the cases
of the reading programs name (each program's NAME/tests/split.py), by sh
with the programs of BINDIR first on PATH (as the manual page test puts
them there), on generated input of a few megabytes,
the program of the command replaced by the program of the case.
A case that splits safely must write exactly what one run of the program
writes, with status 0, nothing on standard error and more than one part;
a case with a bad case in its middle must end with the status it names.
Every reading program of the build (tests/programs.py) must have a case
there, and a word on the page under "Which inputs split safely".
The matrices of minpath and maxrect, one row to a line, go through the
page's route for any layout: its awk program for the program (an .EX block
of the section that opens with "# NAME.awk:"), then its plain command on
what that wrote, cut in parts of 1M; REALISTIC's inputs, sizes mixed over
the limits with a set share of matrices whose rows look like a case's first
line, must give one run's bytes so, and must each fail the --recstart
split, to show that they are the inputs that need the route; the rewrite
must write one line a case (a trailer on one more); the first of them with
a byte-order mark, CRLF line ends and a trailer too.  The awk programs that
are installed, doc/NAME.awk, and the checks of several machines,
doc/NAME.sh, must be the page's text.
The machines of -S are played by a stand-in for ssh that runs the command
here, with a home of its own (HOME) for parallel's files.  Skipped where
parallel is missing (harness.skip).
"""

import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

import harness
import limits
import manpage
import programs

# Runs the command that parallel gives to ssh here, with the options and
# the machine's name dropped, as the machine's shell would run it.  A login
# by ssh always has SHELL set, and parallel's worker on the machine runs the
# command with it; where it is missing the worker's part is lost without a
# word and parallel still ends with status 0, so the stand-in sets it as the
# login would.
STAND_IN_SSH = """#!/bin/sh
SHELL=/bin/sh
export SHELL
while [ $# -gt 0 ]; do
	case $1 in
	-o | -p | -l) shift 2 ;;
	-*) shift ;;
	*) break ;;
	esac
done
shift
[ "$1" = -- ] && shift
exec sh -c "$*"
"""


def page_blocks(page):
    """The .EX/.EE blocks of the page's LARGE INPUTS section."""
    return manpage.example_blocks(
        manpage.section(manpage.read(page), ".SH LARGE INPUTS"))


def page_commands(page):
    """The parallel and awk command lines of the page's LARGE INPUTS
    section that split or rewrite an input; the version check of several
    machines and the look at their job log are the hosts test's."""
    return [line for block in page_blocks(page) for line in block
            if ("parallel " in line and "--nonall" not in line)
            or line.startswith("awk -f ")]


def page_awk(page):
    """The awk programs and the shell scripts of the page's LARGE INPUTS
    section, by file name: each an .EX block whose first line is
    "# NAME.awk: ..." or "# NAME.sh: ..."."""
    found = {}
    for block in page_blocks(page):
        m = block and re.match(r"# (\w+\.(?:awk|sh)):", block[0])
        if m:
            found[m.group(1)] = "".join(b + "\n" for b in block)
    return found


def matrix(rng, rows, columns):
    return [" ".join(str(rng.randint(-99999, 99999)) for _ in range(columns))
            for _ in range(rows)]


def cases(make, count, layout="rows", seed=None):
    """count cases of make(rng) as text: each line of a case on a line of
    its own ("rows"), the whole case on one line ("line"), or its lines
    followed by a blank line ("blank")."""
    rng = random.Random(seed or make.__name__ + layout)
    out = []
    for _ in range(count):
        case = make(rng)
        if layout == "line":
            out.append(" ".join(case))
        else:
            out += case + ([""] if layout == "blank" else [])
    return "".join(line + "\n" for line in out).encode()


def numbers(seed, low, high, count):
    """count single-number cases spread over lines of one to twelve."""
    rng = random.Random(seed)
    words = [str(rng.randint(low, high)) for _ in range(count)]
    lines = []
    while words:
        n = rng.randint(1, 12)
        lines.append(" ".join(words[:n]))
        words = words[n:]
    return "".join(line + "\n" for line in lines).encode()


def repeated(text, size):
    """text over and over, to at least size bytes: enough for several
    blocks of the stream commands, without generating all of it."""
    return text * (size // len(text) + 1)


def bad_in_the_middle(text):
    lines = text.split(b"\n")
    lines[len(lines) // 2] = b"1 2 3 4 5 6 7 8 9x"
    return b"\n".join(lines)


def text_in_the_middle(text):
    lines = text.split(b"\n")
    lines[len(lines) // 2] = b"end"
    return b"\n".join(lines)


def realistic(program, seed, share):
    """About 8 MB of matrices of small weights, one row to a line, sizes
    mixed over the limits, share of them those whose rows look like a
    case's first line to the --recstart split: minpath's of two columns,
    whose rows read as counts, and maxrect's of one cell, whose value reads
    as a size.  Returns the text and the number of cases."""
    rng = random.Random("%s realistic %d" % (program, seed))
    out, total = [], 0
    while total < 8 << 20:
        if program == "minpath":
            rows = rng.randint(*limits.minpath.rows)
            columns = (2 if rng.random() < share
                       else rng.randint(*limits.minpath.columns))
            lines = ["%d %d" % (rows, columns)]
        else:
            rows = columns = (1 if rng.random() < share
                              else rng.randint(*limits.maxrect.size))
            lines = ["%d" % rows]
        lines += [" ".join(str(rng.randrange(1000)) for _ in range(columns))
                  for _ in range(rows)]
        text = "".join(line + "\n" for line in lines)
        out.append(text)
        total += len(text)
    return "".join(out).encode(), len(out)


def gathered(root):
    """The inputs and the cases of every reading program, from its own
    NAME/tests/split.py: INPUTS, the generated inputs by name (NAME or
    NAME.WHAT), each made when a case first needs it, and CASES, each
    (name, a text that picks the command from the page, the program it
    runs, the input, and the status that parallel must end with: 0 for
    the answers of one run, byte for byte).  With them the faults, each
    naming the file to edit, where a program has none that splits its
    input or its page says nothing of how it splits."""
    inputs, cases, faults = {}, [], []
    with open(os.path.join(root, "doc", "numfilters.7"),
              encoding="utf-8") as f:
        safely = "\n".join(manpage.section(
            f.read(), ".SS Which inputs split safely"))
    for name in programs.programs(root):
        if not programs.reads(root, name):
            continue
        where = os.path.join(name, "tests", "split.py")
        if not re.search(r"^\.BR? %s\b" % name, safely, re.M):
            faults.append("%s reads input and doc/numfilters.7 does not say "
                          "under \"Which inputs split safely\" how its "
                          "input splits" % name)
        module = programs.own(root, name, "split.py")
        if module is None:
            faults.append("%s reads input and has no %s, the inputs and "
                          "cases that split it" % (name, where))
            continue
        made = getattr(module, "INPUTS", {})
        own = getattr(module, "CASES", [])
        for key in made:
            if key.split(".")[0] != name:
                faults.append("%s: the input %s is not named %s or %s.WHAT"
                              % (where, key, name, name))
        inputs.update(made)
        for case in own:
            if case[3] not in made:
                faults.append("%s: the case %r names %s, which is not in "
                              "its INPUTS" % (where, case[0], case[3]))
        if name not in [case[2] for case in own]:
            faults.append("%s: no case in CASES splits %s's input"
                          % (where, name))
        cases += [case for case in own if case[3] in made]
    return inputs, cases, faults


# program, the share of matrices whose rows look like a case's first line,
# the seeds, and the --recstart split that such rows mislead.
REALISTIC = [
    ("minpath", 0.8, (1, 2, 3),
     "parallel --pipepart -a cases.in --block 1M -k --regexp --recend '\\n' "
     "--recstart '\\d+ \\d+\\n' minpath > answers"),
    ("maxrect", 0.997, (6, 8, 9),
     "parallel --pipepart -a cases.in --block 1M -k --regexp --recend '\\n' "
     "--recstart '\\d+\\n' maxrect > answers"),
]
# The job slots of this machine, whatever number of processors it has.
SLOTS = 4
# The route's two commands on the page: the rewrite and the split of what
# it wrote.
REWRITE, SPLIT = "awk -f minpath.awk ", "-a onecase.in "


# GNU parallel counts the cores with lscpu, which reads /sys: where it is
# not mounted (a bare chroot), every run of parallel writes lscpu's error,
# and each check that runs parallel is skipped; the others run.
NO_CORES = (None if os.path.exists("/sys/devices/system/cpu/possible") else
            "GNU parallel counts the cores with lscpu, which needs /sys, "
            "and there is no /sys/devices/system/cpu here (is /sys "
            "mounted?)")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: parallel.py BINDIR PAGE")
    bindir, page = os.path.abspath(sys.argv[1]), sys.argv[2]
    if not shutil.which("parallel"):
        harness.skip("parallel", "GNU parallel is not installed")
    commands, awk = page_commands(page), page_awk(page)
    inputs, table, faults = gathered(harness.TOP)
    tmp = tempfile.mkdtemp(prefix="parallel.")
    ssh = os.path.join(tmp, "ssh")
    with open(ssh, "w") as f:
        f.write(STAND_IN_SSH)
    os.chmod(ssh, 0o755)
    # The page's awk programs where its commands name them, for the
    # stream's rewrite as for the route below.
    for script, text in awk.items():
        with open(os.path.join(tmp, script), "w") as f:
            f.write(text)
    log = os.path.join(tmp, "joblog")
    # A home of its own: parallel keeps its files in ~/.parallel.  --block -1
    # makes a part for each job slot, and parallel gives this machine a slot
    # for each processor it may run on: the slots are asked for, so that the
    # input is split on one processor too.
    env = dict(os.environ, PATH=harness.shell_path(
        bindir, tmp, commands + [c[2] for c in table]),
               PARALLEL="--will-cite -j %d --joblog %s" % (SLOTS, log),
               PARALLEL_SSH=ssh, HOME=tmp)
    single = {}
    passed = failed = skipped = 0
    for command in commands:
        if not any(key in command for key in [c[1] for c in table]
                   + [REWRITE, SPLIT]):
            print("FAIL no case runs the command %r" % command)
            failed += 1
    for fault in faults:
        print("FAIL " + fault)
        failed += 1
    for name, key, program, data, status in table:
        chosen = [c for c in commands if key in c]
        if len(chosen) != 1:
            print("FAIL %s: %d commands of %s hold %r, not one"
                  % (name, len(chosen), page, key))
            failed += 1
            continue
        if NO_CORES:
            ok = harness.skip_check("parallel", name, NO_CORES)
            failed, skipped = failed + (ok is False), skipped + (ok is None)
            continue
        path = os.path.join(tmp, data + ".in")
        if not os.path.exists(path):
            with open(path, "wb") as f:
                f.write(inputs[data]())
        # The program's options, as the command gives them, for one run too.
        args = re.search(r"\w+((?: --\w+)*) > answers$", chosen[0]).group(1)
        if (program, data, args) not in single:
            with open(path, "rb") as f:
                single[program, data, args] = harness.run(
                    os.path.join(bindir, program), f, args.split())
        one_status, want, _ = single[program, data, args]
        answers = os.path.join(tmp, "answers")
        command = re.sub(r"\w+((?: --\w+)*) > answers$",
                         program + r"\1 > answers", chosen[0])
        command = (command.replace("generate |", "cat cases.in |")
                   .replace("cases.in", shlex.quote(path))
                   .replace("answers", shlex.quote(answers))
                   .replace("jobs.log", shlex.quote(log)))
        p, got, jobs = split(command, env, tmp, answers, log)
        problems = []
        if one_status != (1 if status else 0):
            problems.append("one run ended with status %s"
                            % harness.status_text(one_status))
        if p.returncode != status:
            problems.append("parallel ended with status %d, not %d"
                            % (p.returncode, status))
        # --halt now kills the parts still running and logs none of them,
        # and the failing part itself may go unlogged: only the command
        # without --halt shows that the input is split.
        if "--halt now" not in command and len(jobs) < 2:
            problems.append("the input went to %d process(es)" % len(jobs))
        if "-S " in command and ({"alpha", "beta", "gamma"}
                                 - {j[1] for j in jobs}):
            problems.append("not every machine had a part")
        if not status and p.stderr:
            problems.append("parallel wrote on standard error: %r"
                            % p.stderr[:300])
        if problems or (not status and got != want):
            failed += 1
            print("FAIL %s: %s" % (name, command))
            for problem in problems:
                print("  " + problem)
            if not status and got != want:
                harness.report("answers against one run", want, got)
        else:
            passed += 1
    # The installed awk programs and checks are the page's, byte for byte.
    for script in ("minpath.awk", "maxrect.awk", "versions.sh", "count.sh"):
        with open(os.path.join(harness.TOP, "doc", script)) as f:
            if awk.get(script) == f.read():
                passed += 1
            else:
                failed += 1
                print("FAIL doc/%s is not the page's %s" % (script, script))
    for program, share, seeds, recstart in REALISTIC:
        if NO_CORES:
            ok = harness.skip_check("parallel", "%s through the page's route "
                                    "for any layout" % program, NO_CORES)
            failed, skipped = failed + (ok is False), skipped + (ok is None)
            continue
        ok = route(commands, awk, program, share, seeds, recstart, bindir,
                   env, tmp, log)
        passed += ok
        failed += len(seeds) + 1 - ok
    shutil.rmtree(tmp)
    harness.finish(passed, failed, skipped)


def split(command, env, tmp, answers, log):
    """Runs a command of the page: how it ended, the answers it wrote and
    the parts of parallel's job log."""
    p = subprocess.run(["sh", "-c", command], env=env, cwd=tmp,
                       stdin=subprocess.DEVNULL, stderr=subprocess.PIPE,
                       timeout=harness.TIMEOUT)
    with open(answers, "rb") as f:
        got = f.read()
    jobs = []
    if os.path.exists(log):
        with open(log) as f:
            jobs = [line.split("\t") for line in f.read().splitlines()[1:]]
        os.remove(log)
    return p, got, jobs


def route(commands, awk, program, share, seeds, recstart, bindir, env, tmp,
          log):
    """The page's route for any layout on program's realistic inputs, in
    parts of 1M: the number of seeds that pass."""
    rewrite = [c for c in commands if c.startswith(REWRITE)]
    chosen = [c for c in commands if SPLIT in c]
    script = program + ".awk"
    if len(rewrite) != 1 or len(chosen) != 1 or script not in awk:
        print("FAIL %s: the page gives %d rewrites, %d splits of what they "
              "write and %s" % (program, len(rewrite), len(chosen),
                                "%s" % script if script in awk
                                else "no " + script))
        return 0
    with open(os.path.join(tmp, script), "w") as f:
        f.write(awk[script])
    path = os.path.join(tmp, "cases.in")
    answers = os.path.join(tmp, "answers")
    command = (rewrite[0].replace("minpath.awk", script)
               + " && " + re.sub(r"\w+ > answers$", program + " > answers",
                                 chosen[0]).replace("--block -1",
                                                    "--block 1M"))
    ok = 0
    # The first seed once more as an editor may save it: a byte-order
    # mark, CRLF line ends and a trailer that ends the run.
    runs = [(seed, False) for seed in seeds] + [(seeds[0], True)]
    for seed, edited in runs:
        name = "%s, any layout, seed %d%s" % (
            program, seed, ", a byte-order mark, CRLF and a trailer"
            if edited else "")
        data, count = realistic(program, seed, share)
        if edited:
            data = (harness.MARK + data.replace(b"\n", b"\r\n")
                    + b"total\r\n1 2 3\r\n")
            count += 1
        with open(path, "wb") as f:
            f.write(data)
        with open(path, "rb") as f:
            one_status, want, _ = harness.run(os.path.join(bindir, program),
                                              f, [])
        problems = []
        if one_status != 0:
            problems.append("one run ended with status %s"
                            % harness.status_text(one_status))
        p, got, _ = split(recstart, env, tmp, answers, log)
        if not edited and p.returncode == 0 and got == want:
            problems.append("the --recstart split gave one run's answers: "
                            "the input does not need the route")
        p, got, jobs = split(command, env, tmp, answers, log)
        if p.returncode != 0:
            problems.append("the route ended with status %d: %r"
                            % (p.returncode, p.stderr[:300]))
        elif p.stderr:
            problems.append("the route wrote on standard error: %r"
                            % p.stderr[:300])
        if len(jobs) < 2:
            problems.append("the input went to %d process(es)" % len(jobs))
        # Each case on a line of its own, and the trailer on one more.
        with open(os.path.join(tmp, "onecase.in"), "rb") as f:
            lines = f.read().count(b"\n")
        if lines != count:
            problems.append("the rewrite wrote %d lines for %d cases"
                            % (lines, count))
        if problems or got != want:
            print("FAIL %s: %s" % (name, command))
            for problem in problems:
                print("  " + problem)
            if got != want:
                harness.report("answers against one run", want, got)
        else:
            ok += 1
    return ok


if __name__ == "__main__":
    main()
