/*
 * uglynum: write the 1500th ugly number.
 *
 * An ugly number is a positive integer with no prime factor other than
 * 2, 3 and 5, counted in increasing order from 1.  The answer is fixed,
 * so the program writes one precomputed line of 38 bytes and flushes it;
 * standard input is never read.  Exit status 0, 1 if the line cannot be
 * written, 2 if given any argument.
 */

#include <cerrno>
#include <cstdio>
#include <cstring>

/* 859963392 = 2^17 * 3^8. */
static const char answer[] = "The 1500'th ugly number is 859963392.\n";

int
main(int argc, char **)
{
	if (argc > 1) {
		std::fputs("usage: uglynum\n", stderr);
		return 2;
	}
	if (std::fputs(answer, stdout) == EOF || std::fflush(stdout) != 0) {
		std::fprintf(stderr, "uglynum: cannot write output: %s\n",
		    std::strerror(errno));
		return 1;
	}
	return 0;
}
