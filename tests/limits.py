"""Each program's limits, as its page states them, from the program's own
NAME/tests/limits.py: the one place that the tests and the bench
generators take them from, as limits.NAME.ROLE.  A limit changed in a
program is changed there, and on its page; the tests then hold the program
to the new one.  Each limit is (lowest, highest) of a count or value, a
name of that file; a program without the file has none but the range of
its types."""

import os
from types import SimpleNamespace

import programs

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)

for _name in programs.programs(ROOT):
    _module = programs.own(ROOT, _name, "limits.py")
    if _module is not None:
        globals()[_name] = SimpleNamespace(**{
            role: pair for role, pair in vars(_module).items()
            if isinstance(pair, tuple)})


def defines(program):
    """The limits of a program as C macros, ROLE_LO and ROLE_HI, for the
    plain versions of bench/plain."""
    table = globals().get(program)
    if not isinstance(table, SimpleNamespace):
        return []
    return ["-D%s_%s=%d" % (role.upper(), end, value)
            for role, pair in vars(table).items()
            for end, value in zip(("LO", "HI"), pair)]
