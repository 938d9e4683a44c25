#!/usr/bin/env python3
"""The one version, and what a build makes of it.

usage: versions.py SOURCE_DIR [VERSION_FILE]

The version is written by hand in project() of the top CMakeLists.txt
alone.  Every document that names a version of the suite names that one
(a build's form of it in an example), NEWS.md's latest release is it, and
so is the upstream part of the Debian changelog's latest entry.  A build's
version (VERSION_FILE, which the build writes) is one of the forms that
cmake/version.cmake makes of it; and cmake/version.cmake is run on small
repositories of its own, for each form: the commit that set the version,
later commits, uncommitted changes, a shallow clone, and a tree with no
git of its own.
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

import harness
import programs

# A version of the suite, as the documents spell one.
MENTION = re.compile(r"(?:\bnumfilters[_ -]|\(numfilters\) )"
                     r"([0-9]+\.[0-9]+\.[0-9]+[^\s`'\")_,;]*)")


def documents(root):
    names = ["README.md", "HACKING.md", "bench/README.md", "doc/numfilters.7"]
    names += [os.path.relpath(p, root)
              for p in glob.glob(os.path.join(root, "*", "*.1"))]
    return sorted(names)


def check_documents(root, base, count):
    form = programs.build_version(base)
    for name in documents(root):
        with open(os.path.join(root, name), encoding="utf-8") as f:
            text = f.read()
        for number, line in enumerate(text.splitlines(), 1):
            for found in MENTION.finditer(line):
                count(form.fullmatch(found.group(1)) is not None,
                      "%s:%d names version %s, not %s"
                      % (name, number, found.group(1), base))
    with open(os.path.join(root, "NEWS.md"), encoding="utf-8") as f:
        releases = re.findall(r"^## ([^ \n]+)(.*)$", f.read(), re.M)
    latest = [r for r in releases if r[0] != "Unreleased"][:1]
    count(bool(latest) and latest[0][0] == base and
          re.fullmatch(r" \([0-9]{4}-[0-9]{2}-[0-9]{2}\)", latest[0][1]),
          "NEWS.md: the latest release is %r, not %s (DATE)"
          % (latest[0] if latest else None, base))
    changelog = os.path.join(root, "packaging", "debian", "changelog")
    if os.path.exists(changelog):
        with open(changelog, encoding="utf-8") as f:
            top = re.match(r"numfilters \(([^)]+)\)", f.readline())
        upstream = top and re.sub(r"^[0-9]+:|-[^-]*$", "", top.group(1))
        count(upstream == base,
              "packaging/debian/changelog: the latest entry is for %s, "
              "not %s" % (upstream, base))


def git(repo, *args):
    return subprocess.run(["git", "-C", repo, "-c", "user.name=t", "-c",
                           "user.email=t@example.org", *args], check=True,
                          capture_output=True, text=True).stdout.strip()


def computed(root, tree):
    return subprocess.run(
        ["cmake", "-DSOURCE_DIR=" + tree, "-P",
         os.path.join(root, "cmake", "version.cmake")],
        check=True, capture_output=True, text=True).stdout.strip()


def check_forms(root, count):
    """cmake/version.cmake on repositories made here."""
    if not shutil.which("git"):
        count(False, "git is not installed: the forms are not checked")
        return
    with tempfile.TemporaryDirectory() as tmp:
        repo = os.path.join(tmp, "repo")
        os.mkdir(repo)
        git(repo, "init", "-q")
        top = os.path.join(repo, "CMakeLists.txt")

        def commit(version, note):
            with open(top, "w", encoding="utf-8") as f:
                f.write("project(x\n\tVERSION %s\n\tLANGUAGES CXX)\n# %s\n"
                        % (version, note))
            git(repo, "commit", "-qam", note)

        def want(tree, pattern, what):
            got = computed(root, tree)
            count(re.fullmatch(pattern, got) is not None,
                  "%s: version %r, want %s" % (what, got, pattern))

        with open(top, "w", encoding="utf-8") as f:
            f.write("project(x\n\tVERSION 2.0.0\n\tLANGUAGES CXX)\n")
        git(repo, "add", "CMakeLists.txt")
        git(repo, "commit", "-qm", "first")
        commit("2.0.0", "a change beside the version")
        commit("2.1.0", "the release")
        want(repo, r"2\.1\.0", "the commit that set the version")
        with open(top, "a", encoding="utf-8") as f:
            f.write("# uncommitted\n")
        want(repo, r"2\.1\.0\+0\.g[0-9a-f]{7,}\.dirty",
             "that commit with a change")
        commit("2.1.0", "later")
        commit("2.1.0", "later still")
        head = git(repo, "rev-parse", "--short", "HEAD")
        want(repo, r"2\.1\.0\+2\.g%s" % head, "two commits later")
        with open(os.path.join(repo, "new"), "w", encoding="utf-8") as f:
            f.write("untracked\n")
        want(repo, r"2\.1\.0\+2\.g%s" % head, "with an untracked file")
        shallow = os.path.join(tmp, "shallow")
        git(tmp, "clone", "-q", "--depth", "1", "file://" + repo, shallow)
        want(shallow, r"2\.1\.0\+g%s" % head, "a shallow clone of one commit")
        deep = os.path.join(tmp, "deep")
        git(tmp, "clone", "-q", "--depth", "4", "file://" + repo, deep)
        want(deep, r"2\.1\.0\+2\.g%s" % head,
             "a shallow clone that reaches the release's parent")
        export = os.path.join(repo, "export")
        os.mkdir(export)
        shutil.copy(top, export)
        want(export, r"2\.1\.0", "a tree inside another repository")
        plain = os.path.join(tmp, "plain")
        os.mkdir(plain)
        shutil.copy(top, plain)
        want(plain, r"2\.1\.0", "a tree without git")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: versions.py SOURCE_DIR [VERSION_FILE]")
    root = sys.argv[1]
    base = programs.base_version(root)
    passed = failed = 0

    def count(ok, what):
        nonlocal passed, failed
        if ok:
            passed += 1
        else:
            failed += 1
            print("FAIL " + what)

    check_documents(root, base, count)
    if len(sys.argv) == 3:
        with open(sys.argv[2], encoding="utf-8") as f:
            built = f.read()
        count(re.fullmatch(programs.build_version(base).pattern + "\n",
                           built) is not None,
              "%s holds %r, no form of %s" % (sys.argv[2], built, base))
    check_forms(root, count)
    harness.finish(passed, failed)


if __name__ == "__main__":
    main()
