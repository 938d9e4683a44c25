"""The suite's programs, in the one list that the build also follows: the
add_subdirectory lines of the top CMakeLists.txt, in their order.  The
reading programs are those with a sample input, example.in, beside their
source; the others only write: that file alone tells which.  What the
suite's tests need of one program lives in its own directory, NAME/tests/
(own() loads such a file)."""

import importlib.util
import os
import re


def programs(root):
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        names = re.findall(r"^add_subdirectory\((\w+)\)$", f.read(), re.M)
    if not names:
        raise SystemExit("%s/CMakeLists.txt lists no program" % root)
    return names


def reads(root, name):
    return os.path.exists(os.path.join(root, name, "example.in"))


def reads_beside(table):
    """Whether the program whose table of cases is the file table
    (NAME/tests/cases.py) reads input: whether NAME/example.in is there."""
    program = os.path.dirname(os.path.dirname(os.path.abspath(table)))
    return os.path.exists(os.path.join(program, "example.in"))


def own(root, name, file):
    """The module NAME/tests/FILE of a program, or None where there is no
    such file."""
    path = os.path.join(root, name, "tests", file)
    if not os.path.exists(path):
        return None
    where = importlib.util.spec_from_file_location(
        "%s_%s" % (name, file[:-3]), path)
    module = importlib.util.module_from_spec(where)
    where.loader.exec_module(module)
    return module


def sources(root):
    """The directories of the tree that hold a program, NAME/NAME.cpp,
    listed or not, in alphabetical order."""
    return sorted(d for d in os.listdir(root)
                  if os.path.isfile(os.path.join(root, d, d + ".cpp")))


def base_version(root):
    """The version of project() in the top CMakeLists.txt: the one place
    where it is written by hand."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        found = re.search(r"project\s*\([^)]*?\sVERSION\s+([0-9.]+)",
                          f.read())
    if not found:
        raise SystemExit("%s/CMakeLists.txt: no VERSION in project()" % root)
    return found.group(1)


def build_version(base):
    """A pattern of every version that a build of base may write: base
    alone, or with the commits since it and the commit's name (0~ and the
    name in a shallow clone), and .dirty for uncommitted changes."""
    return re.compile(re.escape(base) +
                      r"(\+([0-9]+\.|0~)g[0-9a-f]{7,40}(\.dirty)?)?")


if __name__ == "__main__":
    # For the shell scripts (.ci/run, fuzz/run): the names, one a line.
    print("\n".join(programs(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))))))
