/*
 * measure: run one program with standard input from a file and standard
 * output to another, then write one line: its wall time and its CPU time
 * (user + system) in seconds, its peak resident set in KiB and its exit
 * status (128 + the signal if a signal ended it).  The figures are the
 * kernel's for that one process; a small parent keeps the peak resident set
 * of the forked child, before its exec, below that of any program measured.
 *
 * usage: measure INPUT OUTPUT PROGRAM [ARGUMENT ...]
 */

#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double
seconds(struct timeval t)
{
	return (double)t.tv_sec + (double)t.tv_usec / 1e6;
}

int
main(int argc, char **argv)
{
	if (argc < 4) {
		fprintf(
		    stderr, "usage: measure INPUT OUTPUT PROGRAM [ARG ...]\n");
		return 2;
	}
	int in = open(argv[1], O_RDONLY);
	int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
	if (in < 0 || out < 0) {
		perror("measure");
		return 1;
	}
	struct timespec start, end;
	clock_gettime(CLOCK_MONOTONIC, &start);
	pid_t pid = fork();
	if (pid < 0) {
		perror("measure: fork");
		return 1;
	}
	if (pid == 0) {
		dup2(in, 0);
		dup2(out, 1);
		close(in);
		close(out);
		execv(argv[3], argv + 3);
		perror("measure: exec");
		_exit(127);
	}
	int status;
	struct rusage use;
	if (wait4(pid, &status, 0, &use) < 0) {
		perror("measure: wait4");
		return 1;
	}
	clock_gettime(CLOCK_MONOTONIC, &end);
	double wall = (double)(end.tv_sec - start.tv_sec)
	    + (double)(end.tv_nsec - start.tv_nsec) / 1e9;
	printf("%.6f %.6f %ld %d\n", wall,
	    seconds(use.ru_utime) + seconds(use.ru_stime), use.ru_maxrss,
	    WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
	return 0;
}
