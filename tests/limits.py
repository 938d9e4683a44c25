"""Each program's limits, as its page states them: the one table that the
tests and the bench generators take them from.  A limit changed in a
program is changed here, and on its page; the tests then hold the program
to the new one.  Each limit is (lowest, highest) of a count or value; the
programs not named here have none but the range of their types."""

from types import SimpleNamespace

minpath = SimpleNamespace(rows=(1, 11), columns=(1, 101))
maxrect = SimpleNamespace(size=(1, 101))
elimstep = SimpleNamespace(count=(13, 100))
# n of 1 or below is answered with the header alone: only the top is a
# limit.
factexp = SimpleNamespace(n=(-2**31, 100))


def defines(program):
    """The limits of a program as C macros, ROLE_LO and ROLE_HI, for the
    plain versions of bench/plain."""
    table = globals().get(program)
    if not isinstance(table, SimpleNamespace):
        return []
    return ["-D%s_%s=%d" % (role.upper(), end, value)
            for role, pair in vars(table).items()
            for end, value in zip(("LO", "HI"), pair)]
