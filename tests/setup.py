#!/usr/bin/env python3
"""The README's set-up commands hold: its packages, and its removal.

usage: setup.py SOURCE_DIR BUILD_DIR CMAKE

Packages: the README's first two ```sh blocks are its install lines,
"apt update && apt install ..." and an optional "apt install ...".  Every
package on them must be one that .ci/run's map installs for a tool, and
every tool that a set-up command of the README runs (a ```sh block
without "$ ", but for those of the RPM section, which are an RPM system's),
and what the cmake workflows run, must be the first line's, but for the
suite's own programs and what a minimal Debian system has.

Removal: the README's commands that remove what `cmake --install` put in
~/.local and in /usr/local, and the tarball's files from ~/.local, found
by their text, run on a scratch prefix that, as Debian's /usr/local does,
holds an empty bin and a link man -> share/man before the install (the
build's install, and a tarball of it made here as the package's is):
every file of the install is gone after them, and so is its
share/doc/numfilters, while bin and the link are still there.
"""

import os
import re
import shlex
import subprocess
import sys
import tarfile
import tempfile

import harness
import programs

# A minimal Debian system has these (its Essential and required packages),
# and sudo is the route of a user who has it.
MINIMAL = {"apt", "cat", "cd", "cp", "echo", "mkdir", "printf", "rm", "rmdir",
           "sed", "tar", "xargs", "sudo", "paste", "sort", "tail", "head",
           "seq", "awk"}
# Tools that .ci/run's map names by another tool of the same package.
SAME_PACKAGE = {"dpkg-parsechangelog": "dpkg-shlibdeps",
                "dpkg-buildpackage": "dpkg-shlibdeps"}
# What `cmake --workflow` and `man` run besides themselves: the generator,
# the compiler, the tests with their tools, the version, the .deb.
IMPLIED = {"cmake": ["ninja", "g++", "python3", "valgrind", "git",
                     "dpkg-shlibdeps", "file"]}


def sh_blocks(text):
    """The ```sh blocks of a Markdown text, each a list of its lines."""
    return [block.split("\n")[:-1]
            for block in re.findall(r"^```sh\n(.*?)^```$", text, re.M | re.S)]


def ci_map(root):
    """.ci/run's map of a tool to the Debian package that has it."""
    with open(os.path.join(root, ".ci", "run")) as f:
        text = f.read()
    body = re.search(r"declare -A package=\((.*?)\)\n", text, re.S).group(1)
    return dict(re.findall(r"\[([^]]+)\]=(\S+)", body))


def commands(line):
    """The tools that a shell line runs: the first word of each command,
    and of each command substitution, past assignments and redirections,
    and the command that sudo runs."""
    lexer = shlex.shlex(line, posix=True, punctuation_chars=True)
    lexer.wordchars += "~$=/.*-+,:"
    tools, start, target = [], True, False
    for token in lexer:
        if all(c in "<>" for c in token):
            target = True
        elif all(c in "();|&" for c in token):
            start = True
        elif target:
            target = False
        elif start and not re.match(r"\w+=", token):
            tools.append(token)
            start = token == "sudo"
    return tools


def packages(root, text):
    faults = []
    blocks = sh_blocks(text)
    first = blocks[0] if blocks else []
    second = blocks[1] if len(blocks) > 1 else []
    if len(first) != 1 or not first[0].startswith("apt update && apt "
                                                  "install "):
        return ["the README's first ```sh block is not its one line "
                "\"apt update && apt install ...\": %r" % first]
    if len(second) != 1 or not second[0].startswith("apt install "):
        return ["the README's second ```sh block is not its one optional "
                "line \"apt install ...\": %r" % second]
    needed = first[0].split("apt install ", 1)[1].split()
    optional = second[0].split("apt install ", 1)[1].split()
    known = ci_map(root)
    for name in needed + optional:
        if name not in known.values():
            faults.append("the README installs %s, which .ci/run's map does "
                          "not name" % name)
    own = set(programs.programs(root))
    used = set()
    # The RPM section's commands are for an RPM system, and that section
    # names their packages there.
    debian = re.sub(r"^### The RPM package\n.*?(?=^#)", "", text,
                    flags=re.M | re.S)
    for block in sh_blocks(debian)[2:]:
        if any(line.startswith("$ ") for line in block):
            continue
        for line in block:
            used.update(commands(line))
    if re.search(r"`man [^`]+`", text):
        used.add("man")
    run = []
    for tool in sorted(used - own - MINIMAL):
        run += [each for each in [tool] + IMPLIED.get(tool, [])
                if each not in run]
    for each in run:
        package = known.get(SAME_PACKAGE.get(each, each))
        if package is None:
            faults.append("the README runs %s, which neither .ci/run's "
                          "map nor a minimal system has" % each)
        elif package not in needed:
            faults.append("the README runs %s, whose package %s is not "
                          "on its first install line" % (each, package))
    return faults


def tree(top):
    """Every path under top, relative, a folder with a slash, a link with
    where it points."""
    found = set()
    for where, dirs, files in os.walk(top):
        for name in dirs + files:
            path = os.path.join(where, name)
            rel = os.path.relpath(path, top)
            if os.path.islink(path):
                found.add("%s -> %s" % (rel, os.readlink(path)))
            elif os.path.isdir(path):
                found.add(rel + "/")
            else:
                found.add(rel)
    return found


def removals(text):
    """(what, prefix, commands) for each ```sh block of the README that
    removes files: what is "manifest" or "tarball", prefix the one that
    the block names."""
    found = []
    for block in sh_blocks(text):
        body = "\n".join(block) + "\n"
        if "rm -f" not in body:
            continue
        what = ("manifest" if "install_manifest.txt" in body
                else "tarball" if "tar -tzf" in body else None)
        prefix = ("~/.local" if "~/.local" in body
                  else "/usr/local" if "/usr/local" in body else None)
        found.append((what, prefix, body))
    return found


def removal(text, build, cmake):
    faults, passed = [], 0
    found = removals(text)
    for want in [("manifest", "~/.local"), ("manifest", "/usr/local"),
                 ("tarball", "~/.local")]:
        if want not in [(w, p) for w, p, _ in found]:
            faults.append("the README has no block that removes the %s's "
                          "files from %s" % want)
    for what, prefix, body in found:
        if prefix is None or what is None:
            faults.append("a removal block of the README names no prefix "
                          "or no install: %r" % body)
            continue
        with tempfile.TemporaryDirectory() as tmp:
            top = os.path.join(tmp, "prefix")
            os.makedirs(os.path.join(top, "bin"))
            os.makedirs(os.path.join(top, "share", "man"))
            os.symlink("share/man", os.path.join(top, "man"))
            before = tree(top)
            # The component's own manifest, not the build's, which the
            # user's last install wrote.
            p = subprocess.run([cmake, "--install", build, "--prefix", top,
                                "--component", "Unspecified"],
                               capture_output=True)
            manifest = os.path.join(build,
                                    "install_manifest_Unspecified.txt")
            if p.returncode:
                faults.append("cmake --install failed: %r"
                              % (p.stdout + p.stderr)[-500:])
                continue
            with open(manifest) as f:
                files = f.read().split()
            os.remove(manifest)
            body = body.replace(prefix, shlex.quote(top)).replace(
                "build/release/install_manifest.txt", shlex.quote(manifest))
            if what == "manifest":
                with open(manifest, "w") as f:
                    f.write("\n".join(files))
            else:
                # The package's tarball: the same tree under a top folder.
                tarball = os.path.join(tmp, "numfilters-0-Linux-x86_64.tar.gz")
                with tarfile.open(tarball, "w:gz") as t:
                    for rel in sorted(tree(top) - before):
                        if not rel.endswith("/"):
                            t.add(os.path.join(top, rel),
                                  "numfilters-0-Linux-x86_64/" + rel)
                body = body.replace(
                    "build/package/numfilters-*-Linux-x86_64.tar.gz",
                    shlex.quote(tarball))
            p = subprocess.run(["sh", "-ec", body], cwd=tmp,
                               capture_output=True)
            if os.path.exists(manifest):
                os.remove(manifest)
            after = tree(top)
            problems = []
            if p.returncode:
                problems.append("they ended with status %d: %r"
                                % (p.returncode, (p.stdout + p.stderr)[-300:]))
            left = sorted(f for f in files if os.path.lexists(f))
            if left:
                problems.append("the install's files are still there: %s"
                                % " ".join(left[:5]))
            if os.path.lexists(os.path.join(top, "share", "doc",
                                            "numfilters")):
                problems.append("share/doc/numfilters is still there")
            lost = sorted(before - after)
            if lost:
                problems.append("the prefix lost what it had before the "
                                "install: %s" % " ".join(lost))
            if not os.path.isdir(os.path.join(top, "man")):
                problems.append("the link man -> share/man dangles")
            if problems:
                faults.append("the README's removal of the %s's files from "
                              "%s: %s" % (what, prefix, "; ".join(problems)))
            else:
                passed += 1
    return faults, passed


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: setup.py SOURCE_DIR BUILD_DIR CMAKE")
    root, build, cmake = sys.argv[1:]
    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        text = f.read()
    faults = packages(root, text)
    passed = 0 if faults else 1
    more, ok = removal(text, os.path.abspath(build), cmake)
    faults += more
    for fault in faults:
        print("FAIL " + fault)
    harness.finish(passed + ok, len(faults))


if __name__ == "__main__":
    main()
