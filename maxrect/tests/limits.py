"""maxrect's limit, as its page states it: (lowest, highest) of the
size; tests/limits.py gives it to the tests and the bench."""

size = (1, 101)
