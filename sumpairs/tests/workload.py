"""sumpairs's bench workload (bench/generate.py writes it, bench/run times
it): it reads no input, so it has only TINY, an empty input, where
starting the process is the whole cost."""

WORKLOADS = []
TINY = ""
