/*
 * uglynum: write the 1500th ugly number.
 *
 * An ugly number is a positive integer with no prime factor other than
 * 2, 3 and 5, counted in increasing order from 1.  The answer is fixed,
 * so the program writes one precomputed line of 38 bytes and flushes it;
 * standard input is never read.  Exit status 0, 1 if the line cannot be
 * written, 2 on an argument but --help, --version or a lone --.
 */

#include <cerrno>
#include <cstdio>
#include <cstring>

/* The name that messages begin with, and what --help says it answers. */
constexpr char progname[] = "uglynum";
constexpr char purpose[] = "1500th number with no prime factor but 2, 3 and 5";

/* 859963392 = 2^17 * 3^8. */
static const char answer[] = "The 1500'th ugly number is 859963392.\n";

/* The output layer, the same text as in the programs that read input. */

/* Every answer so far has been written. */
static bool
flushed()
{
	return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

/* A read or write that failed, and why: status 1. */
static int
cannot(const char *what, int err)
{
	std::fprintf(
	    stderr, "%s: cannot %s: %s\n", progname, what, std::strerror(err));
	return 1;
}

/*
 * The arguments: none, or a lone "--", asks for the run; --help and
 * --version are answered at once.  Returns the exit status, or -1 to run.
 */
static int
arguments(int argc, char **argv)
{
	if (argc <= 1 || (argc == 2 && std::strcmp(argv[1], "--") == 0))
		return -1;
	if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
		std::printf("usage: %s\n%s - %s\n"
			    "See the manual page %s(1).\n",
		    progname, progname, purpose, progname);
	else if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
		std::printf(
		    "%s (numfilters) %s\n", progname, NUMFILTERS_VERSION);
	else {
		std::fprintf(stderr, "usage: %s\n", progname);
		return 2;
	}
	return flushed() ? 0 : cannot("write output", errno);
}

int
main(int argc, char **argv)
{
	int r = arguments(argc, argv);
	if (r >= 0)
		return r;
	std::fputs(answer, stdout);
	return flushed() ? 0 : cannot("write output", errno);
}
