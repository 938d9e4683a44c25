"""factexp's limit, as its page states it; tests/limits.py gives it to
the tests and the bench.  n of 1 or below is answered with the header
alone: only the top is a limit."""

n = (-2**31, 100)
