"""The suite's programs, in the one list that the build also follows: the
add_subdirectory lines of the top CMakeLists.txt, in their order.  The
reading programs are those with a sample input, example.in, beside their
source; the others only write."""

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
