"""elimstep's limits, as its page states them: (lowest, highest) of the
item count; tests/limits.py gives them to the tests and the bench."""

count = (13, 100)
