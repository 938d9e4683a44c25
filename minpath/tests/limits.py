"""minpath's limits, as its page states them: (lowest, highest) of each
count; tests/limits.py gives them to the tests and the bench."""

rows = (1, 11)
columns = (1, 101)
