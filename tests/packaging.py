#!/usr/bin/env python3
"""The packages touch only their own build directory, and come out the
same twice.

usage: packaging.py SOURCE_DIR CXX

Copies the source tree (without build/ and .git, as a release tarball
holds it) to a directory whose name has the glob characters *, ? and [,
beside a neighbour whose name those characters match and whose
build/package holds packages of another version.  Its own build/package
holds stale packages of another version too.  Then builds the package
preset's build there with CXX and makes the packages (.deb and tarball)
twice.  The neighbour's files must be as they were; the stale packages
must be gone, leaving one of each kind, named after the version; and the
second run must give the same bytes as the first.  CPack cannot read a
source tree through such a path: there the source tarball must be refused
with a message.  In a second copy, at a plain path, configured alone, the
source tarball made twice must be the same bytes,
numfilters-VERSION.tar.gz, one top directory holding the tree without
build/ or .git, every file's time that of NEWS.md's latest release (the
copy has no git).  Skipped without dpkg-deb and dpkg-shlibdeps, which the
.deb needs.
"""

import datetime
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

import harness

NEIGHBOUR = ("numfilters_1.0.0_amd64.deb",
             "numfilters-1.0.0-Linux-x86_64.tar.gz", "numfilters-1.0.0.tar.gz")
STALE = ("numfilters_1.0.9_amd64.deb",
         "numfilters-1.0.9-Linux-x86_64.tar.gz", "numfilters-1.0.9.tar.gz")


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def released(news):
    """NEWS.md's latest dated release, as seconds since the epoch."""
    with open(news, encoding="utf-8") as f:
        day = re.search(r"^## \S+ \((\d+-\d+-\d+)\)$", f.read(), re.M)
    return int(datetime.datetime.strptime(day.group(1), "%Y-%m-%d").replace(
        tzinfo=datetime.timezone.utc).timestamp())


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: packaging.py SOURCE_DIR CXX")
    source, cxx = sys.argv[1:]
    for tool in ("dpkg-deb", "dpkg-shlibdeps"):
        if not shutil.which(tool):
            harness.skip("packaging", "%s is not installed: the .deb needs "
                         "it" % tool)
    tmp = tempfile.mkdtemp(prefix="packaging.")
    passed = failed = 0

    def check(ok, what):
        nonlocal passed, failed
        if ok:
            passed += 1
        else:
            failed += 1
            print("FAIL " + what)

    try:
        tree = os.path.join(tmp, "glob*[x]?")
        plain = os.path.join(tmp, "plain")
        neighbour = os.path.join(tmp, "globother-xy", "build", "package")
        for copy in (tree, plain):
            shutil.copytree(source, copy, ignore=lambda d, names: [
                n for n in names if n == ".git" or n == "__pycache__"
                or (d == source and n == "build")])
        build = os.path.join(tree, "build", "package")
        os.makedirs(build)
        os.makedirs(neighbour)
        for name in NEIGHBOUR:
            with open(os.path.join(neighbour, name), "w") as f:
                f.write("the neighbour's %s\n" % name)
        for name in STALE:
            with open(os.path.join(build, name), "w") as f:
                f.write("a stale %s\n" % name)
        before = {n: digest(os.path.join(neighbour, n)) for n in NEIGHBOUR}
        env = dict(os.environ)
        env.pop("SOURCE_DATE_EPOCH", None)

        def sh(build, *command, status=0):
            p = subprocess.run(command, cwd=build, env=env,
                               stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
            if p.returncode != status:
                print("FAIL %s: status %d" % (" ".join(command), p.returncode))
                print(harness.indent(p.stdout.decode("latin-1")[-3000:]))
                harness.finish(passed, failed + 1)
            return p.stdout.decode("latin-1")

        def configure(tree, build):
            sh(tree, "cmake", "-S", tree, "-B", build, "-DBUILD_TESTING=OFF",
               "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_COMPILER=" + cxx)
            with open(os.path.join(build, "version")) as f:
                return f.readline().strip()

        def packages(build):
            return {n: digest(os.path.join(build, n))
                    for n in os.listdir(build)
                    if re.fullmatch(r"numfilters[-_].*\.(deb|tar\.gz)", n)}

        version = configure(tree, build)
        sh(build, "cmake", "--build", build)
        made = []
        for run in (1, 2):
            sh(build, "cpack", "--config", "CPackConfig.cmake")
            made.append(packages(build))
        after = {n: digest(os.path.join(neighbour, n))
                 for n in os.listdir(neighbour)}
        check(after == before,
              "the neighbour's packages changed: %s, were %s"
              % (sorted(after), sorted(before)))
        names = sorted(made[0])
        want = sorted(["numfilters_%s_amd64.deb" % version,
                       "numfilters-%s-Linux-x86_64.tar.gz" % version])
        check(names == want if os.uname().machine == "x86_64"
              else len(names) == 2 and not set(names) & set(STALE),
              "build/package holds %s, not one of each kind: %s"
              % (names, want))
        for name in names:
            check(made[1].get(name) == made[0][name],
                  "%s differs between two runs" % name)
        said = sh(build, "cpack", "--config", "CPackSourceConfig.cmake",
                  status=1)
        check("cannot read a source tree whose path has *, ? or [" in said
              and packages(build) == made[0],
              "the source tarball of a path with glob characters is not "
              "refused:\n" + harness.indent(said[-2000:]))

        build = os.path.join(plain, "build", "package")
        configure(plain, build)
        made = []
        for run in (1, 2):
            sh(build, "cpack", "--config", "CPackSourceConfig.cmake")
            made.append(packages(build))
        name = "numfilters-%s.tar.gz" % version
        check(sorted(made[0]) == [name] and made[1] == made[0],
              "the source tarballs of two runs: %s, then %s, not one %s"
              % (made[0], made[1], name))
        epoch = released(os.path.join(plain, "NEWS.md"))
        with tarfile.open(os.path.join(build, name)) as t:
            members = t.getmembers()
        top = "numfilters-%s" % version
        check(all(m.name == top or m.name.startswith(top + "/")
                  for m in members),
              "%s has more than the top directory %s" % (name, top))
        inside = {m.name[len(top) + 1:] for m in members}
        check("CMakeLists.txt" in inside and "NEWS.md" in inside,
              "%s lacks the tree" % name)
        check(not [n for n in inside if n in ("build", ".git")
                   or n.startswith(("build/", ".git/"))],
              "%s holds build/ or .git" % name)
        times = {m.mtime for m in members}
        check(times == {epoch}, "%s: file times %s, not NEWS.md's latest "
              "release, %d" % (name, sorted(times)[:3], epoch))
    finally:
        shutil.rmtree(tmp)
    harness.finish(passed, failed)


if __name__ == "__main__":
    main()
