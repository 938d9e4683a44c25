#!/usr/bin/env python3
"""Run the examples of a manual page and compare what they print.

usage: manpage.py BINDIR PAGE

Every line "$ COMMAND" inside an .EX/.EE block of PAGE, or inside a ```sh
block where PAGE is Markdown (NAME.md, such as the README), is run by sh,
with the programs of BINDIR first on PATH (shims that run those and no
others, under SUITE_WRAPPER where it is set), no standard input and
standard error merged into standard output; what it prints must be the
lines that follow it up to the next "$ " line or the end of the block.
Examples without a "$ " line are left alone, but a page with none at all
fails: it would check nothing.  A page compressed by gzip (NAME.1.gz), as
packages install them, is read as the page within.
"""

import os
import gzip
import re
import shutil
import subprocess
import sys
import tempfile

import harness

# The roff escapes the pages use, and the characters they stand for.
ESCAPES = {r"\e": "\\", r"\\": "\\", r"\-": "-", r"\(aq": "'", r"\(dq": '"',
           r"\(ha": "^", r"\(ti": "~", r"\&": ""}


def plain(line):
    return re.sub("|".join(re.escape(e) for e in ESCAPES),
                  lambda m: ESCAPES[m.group(0)], line)


def read(page):
    """The text of a page, plain or compressed by gzip (NAME.1.gz)."""
    with (gzip.open if page.endswith(".gz") else open)(page, "rb") as f:
        return f.read().decode("utf-8")


def section(text, heading):
    """The lines of a page's section or subsection, heading being its whole
    .SH or .SS line, up to the next heading of the same or a higher level."""
    ends = (".SH ",) if heading.startswith(".SH ") else (".SH ", ".SS ")
    lines, inside = [], False
    for line in text.splitlines():
        if line.startswith(ends):
            inside = line == heading
        elif inside:
            lines.append(line)
    return lines


def example_blocks(lines):
    """The .EX/.EE blocks among a page's lines, each a list of its lines as
    they read."""
    blocks, block = [], None
    for line in lines:
        if line.startswith(".EX"):
            block = []
        elif line.startswith(".EE"):
            if block is not None:
                blocks.append(block)
            block = None
        elif block is not None:
            block.append(plain(line))
    return blocks


def examples(page):
    """(command, expected output) for every "$ " line of every example."""
    markdown = page.endswith(".md")
    begin, end = ("```sh", "```") if markdown else (".EX", ".EE")
    found, block = [], None
    for line in read(page).splitlines():
        if line.startswith(begin):
            block = []
        elif line.startswith(end):
            found += block or []
            block = None
        elif block is not None:
            line = line if markdown else plain(line)
            if line.startswith("$ "):
                block.append([line[2:], ""])
            elif block:
                block[-1][1] += line + "\n"
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: manpage.py BINDIR PAGE")
    bindir, page = sys.argv[1:]
    found = examples(page)
    if not found:
        sys.exit("%s has no \"$ \" example to run" % page)
    tmp = tempfile.mkdtemp(prefix="manpage.")
    env = dict(os.environ, PATH=harness.shell_path(
        bindir, tmp, [command for command, _ in found]))
    passed = failed = 0
    for command, want in found:
        got = subprocess.run(["sh", "-c", command], env=env,
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT,
                             timeout=harness.TIMEOUT).stdout
        if got == want.encode():
            passed += 1
            continue
        failed += 1
        print("FAIL %s: $ %s" % (os.path.basename(page), command))
        harness.report("output", want.encode(), got)
    shutil.rmtree(tmp)
    harness.finish(passed, failed)


if __name__ == "__main__":
    main()
