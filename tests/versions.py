#!/usr/bin/env python3
"""The one version, and what a build makes of it.

usage: versions.py SOURCE_DIR [VERSION_FILE] [--given=VERSION]
                   [--cmake=CMAKE] [--build=CXX,BUILD_TYPE,GENERATOR
                   [--cxx-flags=FLAGS] [--werror]]

The version is written by hand in project() of the top CMakeLists.txt
alone.  Every document that names a version of the suite names that one
(a build's form of it in an example), NEWS.md's latest release is it, and
so is the upstream part of the Debian changelog's latest entry.  A build's
version (VERSION_FILE, which the build writes) is the one it was given
(--given, the build's SUITE_VERSION) or one of the forms that
cmake/version.cmake makes of it; and cmake/version.cmake is run on small
repositories of its own, for each form: the commit that set the version,
later commits, uncommitted changes, a shallow clone, and a tree with no
git of its own; and where git must answer and does not: a tree of another
owner (as root), a git that fails, a git that is not installed.  The forms
sort as the builds were made, for dpkg and for rpm.  With --build, a copy
of the source in a git work tree of later commits and an uncommitted
change is built with a packager's version of 300 bytes, as this build was
compiled, and every program's --version and every page's footer must give
that version alone.

git runs with a configuration and a home of its own, so that no user's
settings (hooks, signing, aliases) take part.
"""

import argparse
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


# git, and cmake/version.cmake which runs it, with no configuration but the
# repositories' own: the test's own home, no global or system file, and
# none of the caller's GIT_ variables.
def isolated(home, path=None):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("GIT_") and k != "SUDO_UID"}
    env.update(HOME=home, GIT_CONFIG_GLOBAL=os.devnull,
               GIT_CONFIG_NOSYSTEM="1", XDG_CONFIG_HOME=home)
    if path is not None:
        env["PATH"] = path
    return env


ENV = {}
CMAKE = "cmake"


def git(repo, *args):
    return subprocess.run(["git", "-C", repo, "-c", "user.name=t", "-c",
                           "user.email=t@example.org", *args], check=True,
                          capture_output=True, text=True,
                          env=ENV["git"]).stdout.strip()


def version_script(root, tree, given="", path=None):
    """cmake/version.cmake on tree: (status, output, messages)."""
    args = [CMAKE, "-DSOURCE_DIR=" + tree]
    if given:
        args.append("-DVERSION=" + given)
    done = subprocess.run(
        args + ["-P", os.path.join(root, "cmake", "version.cmake")],
        capture_output=True, text=True,
        env=ENV["git"] if path is None else isolated(ENV["home"], path))
    return done.returncode, done.stdout.strip(), done.stderr


def computed(root, tree):
    status, out, err = version_script(root, tree)
    if status:
        raise SystemExit("cmake/version.cmake failed on %s:\n%s" % (tree, err))
    return out


def check_forms(root, tmp, count):
    """cmake/version.cmake on repositories made here."""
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

    def refused(tree, words, what, path=None):
        status, out, err = version_script(root, tree, path=path)
        said = " ".join(err.split())  # cmake wraps its messages
        count(status != 0 and out == "" and all(w in said for w in words),
              "%s: status %d, version %r, want a failure naming %s; "
              "cmake said:\n%s" % (what, status, out, " and ".join(words),
                                   err))
        status, out, err = version_script(root, tree, "7.0.1+given",
                                          path=path)
        count((status, out) == (0, "7.0.1+given"),
              "%s, but a version given: status %d, %r, want 7.0.1+given; "
              "cmake said:\n%s" % (what, status, out, err))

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
    want(shallow, r"2\.1\.0\+0~g%s" % head, "a shallow clone of one commit")
    with open(os.path.join(shallow, "CMakeLists.txt"), "a",
              encoding="utf-8") as f:
        f.write("# uncommitted\n")
    want(shallow, r"2\.1\.0\+0~g%s\.dirty" % head,
         "a shallow clone with a change")
    deep = os.path.join(tmp, "deep")
    git(tmp, "clone", "-q", "--depth", "4", "file://" + repo, deep)
    want(deep, r"2\.1\.0\+2\.g%s" % head,
         "a shallow clone that reaches the release's parent")
    worktree = os.path.join(tmp, "worktree")
    git(repo, "worktree", "add", "-q", "--detach", worktree)
    want(worktree, r"2\.1\.0\+2\.g%s" % head, "a worktree (.git a file)")
    export = os.path.join(repo, "export")
    os.mkdir(export)
    shutil.copy(top, export)
    want(export, r"2\.1\.0", "a tree inside another repository")
    plain = os.path.join(tmp, "plain")
    os.mkdir(plain)
    shutil.copy(top, plain)
    want(plain, r"2\.1\.0", "a tree without git")

    # Where git must answer and cannot, the build stops with what git
    # said; a version given is used without asking it.
    nogit = os.path.join(tmp, "nogit")
    os.mkdir(nogit)
    for tree, what in ((repo, "a work tree"), (worktree, "a worktree")):
        refused(tree, ["git is not installed", "SUITE_VERSION"],
                "%s, git not installed" % what, path=nogit)
    status, out, err = version_script(root, plain, path=nogit)
    count((status, out) == (0, "2.1.0"),
          "a tree without git, git not installed: status %d, %r, want "
          "2.1.0; cmake said:\n%s" % (status, out, err))
    broken = os.path.join(tmp, "broken")
    git(tmp, "clone", "-q", "file://" + repo, broken)
    git(broken, "config", "core.bare", "maybe")
    refused(broken, ["bad boolean config value", "SUITE_VERSION"],
            "a git that fails")
    if os.geteuid() == 0:
        # git refuses a tree of another owner ("dubious ownership").
        owned = os.path.join(tmp, "owned")
        git(tmp, "clone", "-q", "file://" + repo, owned)
        for where, dirs, files in os.walk(owned):
            for name in [where] + [os.path.join(where, f) for f in files]:
                os.lchown(name, 65534, 65534)
        refused(owned, ["dubious ownership", "SUITE_VERSION"],
                "a tree of another owner")
    else:
        print("not checked: a tree of another owner, which only root "
              "can make")


# The forms a build makes, as (count, hash, dirty): count None for a
# shallow clone, which cannot count, -1 for the base alone.
def form(base, count, head="", dirty=False):
    if count == -1:
        text = base
    elif count is None:
        text = "%s+0~g%s" % (base, head)
    else:
        text = "%s+%d.g%s" % (base, count, head)
    return text + (".dirty" if dirty else "")


def builds():
    """Every form with where it stands: (text, key); key a tuple that
    orders two builds of one base version where they are ordered."""
    made = [("2.1.0", (-1,))]
    heads = ["0caca71", "123abcd", "fffffff"]
    for head in heads:
        for dirty in (False, True):
            made.append((form("2.1.0", None, head, dirty),
                         (0, head, dirty)))
            for count in (1, 5, 9, 10, 200):
                made.append((form("2.1.0", count, head, dirty),
                             (1 + count, head, dirty)))
        made.append((form("2.1.0", 0, head, True), (1, head, True)))
    made.append(("2.2.0", (10 ** 9,)))
    return made


def ordered(a, b):
    """-1 or 1 where the build a is before or after b, None where the
    two are not ordered: another commit of the same count (two shallow
    builds among them), or the same build."""
    if a[0] != b[0]:
        return -1 if a[0] < b[0] else 1
    if len(a) == 1 or a[1] != b[1] or a[2] == b[2]:
        return None
    return 1 if a[2] else -1


def check_order(count):
    """Every ordered pair of forms, under dpkg's comparison and rpm's."""
    made = builds()
    pairs = [(x, y, ordered(kx, ky)) for x, kx in made for y, ky in made
             if x < y and ordered(kx, ky) is not None]
    tools = []
    if shutil.which("dpkg"):
        tools.append("dpkg")
    if shutil.which("rpm"):
        tools.append("rpm")
    for tool in ("dpkg", "rpm"):
        if tool not in tools:
            reason = ("%s is not installed, so the versions' order is not "
                      "checked for it" % tool)
            if "versions" in os.environ.get("SUITE_REQUIRE", "").split():
                count(False, "SUITE_REQUIRE names versions: " + reason)
            else:
                print("skipped in part: " + reason)
    if "dpkg" in tools:
        for x, y, want in pairs:
            relation = "lt" if want < 0 else "gt"
            count(subprocess.run(["dpkg", "--compare-versions", x, relation,
                                  y]).returncode == 0,
                  "dpkg --compare-versions %s %s %s is false" % (x, relation,
                                                                 y))
    if "rpm" in tools:
        # rpm's own comparison, through its Lua: one call for every pair.
        lua = "".join('print(rpm.vercmp("%s", "%s") .. " ") ' % (x, y)
                      for x, y, _ in pairs)
        out = subprocess.run(["rpm", "--eval", "%{lua: " + lua + "}"],
                             capture_output=True, text=True).stdout.split()
        count(len(out) == len(pairs),
              "rpm --eval gave %d comparisons for %d pairs"
              % (len(out), len(pairs)))
        for (x, y, want), got in zip(pairs, out):
            count(int(got) == want,
                  "rpm.vercmp(%s, %s) is %s, want %d" % (x, y, got, want))


def check_build(root, tmp, build, cxx_flags, werror, count):
    """A build given a packager's version of 300 bytes, in a git work tree
    of later commits and an uncommitted change, with a git that fails
    if it is asked: every --version and every page's footer must give that
    version alone, on one line."""
    compiler, build_type, generator = build.split(",", 2)
    src = os.path.join(tmp, "source")
    # The tree without its git and its build directories.
    shutil.copytree(root, src, ignore=lambda where, names: [
        n for n in names if where == root and (
            n in ("build", ".git") or
            os.path.exists(os.path.join(where, n, "CMakeCache.txt")))])
    git(src, "init", "-q")
    git(src, "add", "-A")
    git(src, "commit", "-qm", "the release")
    with open(os.path.join(src, "NEWS.md"), "a", encoding="utf-8") as f:
        f.write("\n")
    git(src, "commit", "-qam", "later")
    with open(os.path.join(src, "README.md"), "a", encoding="utf-8") as f:
        f.write("\n")
    given = "1.1.0+" + "x" * 294
    refuses = os.path.join(tmp, "refuses")
    os.mkdir(refuses)
    with open(os.path.join(refuses, "git"), "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\necho git was asked >&2\nexit 1\n")
    os.chmod(os.path.join(refuses, "git"), 0o755)
    env = isolated(ENV["home"], refuses + os.pathsep + os.environ["PATH"])
    out = os.path.join(tmp, "out")
    for step in ([CMAKE, "-S", src, "-B", out, "-G", generator,
                  "-DCMAKE_CXX_COMPILER=" + compiler,
                  "-DCMAKE_BUILD_TYPE=" + build_type,
                  "-DCMAKE_CXX_FLAGS=" + cxx_flags, "-DBUILD_TESTING=OFF",
                  "-DSUITE_VERSION=" + given,
                  "-DCMAKE_COMPILE_WARNING_AS_ERROR=%s"
                  % ("ON" if werror else "OFF")],
                 [CMAKE, "--build", out, "-j", "1"]):
        done = subprocess.run(step, capture_output=True, text=True, env=env)
        if done.returncode:
            count(False, "%s failed:\n%s%s" % (" ".join(step[:3]),
                                                done.stdout, done.stderr))
            return
    for name in programs.programs(root):
        done = subprocess.run([os.path.join(out, "bin", name), "--version"],
                              capture_output=True, stdin=subprocess.DEVNULL)
        want = ("%s (numfilters) %s\n" % (name, given)).encode()
        count((done.returncode, done.stdout, done.stderr) == (0, want, b""),
              "%s --version with a version of 300 bytes: status %d, wrote "
              "%d bytes, %d lines, %d NULs, ending %r; stderr %r"
              % (name, done.returncode, len(done.stdout),
                 done.stdout.count(b"\n"), done.stdout.count(b"\0"),
                 done.stdout[-40:], done.stderr[:300]))
    pages = sorted(glob.glob(os.path.join(out, "man", "*.[17]")))
    count(len(pages) == len(programs.programs(root)) + 1,
          "the build made %d pages" % len(pages))
    for page in pages:
        with open(page, encoding="utf-8") as f:
            th = [line for line in f if line.startswith(".TH ")]
        count(len(th) == 1 and ' "numfilters %s" ' % given in th[0],
              "%s: footer %r, want numfilters and the version given"
              % (os.path.basename(page), th))
    with open(os.path.join(out, "version"), encoding="utf-8") as f:
        count(f.read() == given + "\n", "the build's version file")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("version_file", nargs="?")
    parser.add_argument("--given", default="")
    parser.add_argument("--build")
    parser.add_argument("--cxx-flags", default="")
    parser.add_argument("--werror", action="store_true")
    parser.add_argument("--cmake", default=shutil.which("cmake") or "cmake")
    args = parser.parse_args()
    global CMAKE
    CMAKE = args.cmake
    root = args.root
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
    if args.version_file:
        with open(args.version_file, encoding="utf-8") as f:
            built = f.read()
        if args.given:
            count(built == args.given + "\n", "%s holds %r, not the version "
                  "given, %s" % (args.version_file, built, args.given))
        else:
            count(re.fullmatch(programs.build_version(base).pattern + "\n",
                               built) is not None,
                  "%s holds %r, no form of %s"
                  % (args.version_file, built, base))
    check_order(count)
    if not shutil.which("git"):
        if failed:
            harness.finish(passed, failed)
        harness.skip("versions", "git is not installed (apt install git), "
                     "so the versions that a build in a git clone writes "
                     "are not checked")
    with tempfile.TemporaryDirectory() as tmp:
        ENV["home"] = os.path.join(tmp, "home")
        os.mkdir(ENV["home"])
        ENV["git"] = isolated(ENV["home"])
        check_forms(root, tmp, count)
        if args.build:
            check_build(root, tmp, args.build, args.cxx_flags, args.werror,
                        count)
    harness.finish(passed, failed)


if __name__ == "__main__":
    main()
