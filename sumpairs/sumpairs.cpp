/*
 * sumpairs: write the first ten pairs k, n with n > k >= 1 for which
 * 1 + ... + (k - 1) = (k + 1) + ... + n, that is k^2 = n(n + 1)/2.
 *
 * The table is fixed: ten lines of two numbers right-aligned in ten
 * characters each, as "%10d%10d\n" writes them, 210 bytes written whole;
 * standard input is never read.  Exit status 0, 1 if the table cannot be
 * written, 2 on an argument but --help, --version or a lone --.
 */

#include <cerrno>
#include <cstdio>
#include <cstring>

/* The name that messages begin with, and what --help says it answers. */
constexpr char progname[] = "sumpairs";
constexpr char purpose[]
    = "first ten pairs k, n with 1 + ... + (k - 1) = (k + 1) + ... + n";

static const char table[] = "         6         8\n"
			    "        35        49\n"
			    "       204       288\n"
			    "      1189      1681\n"
			    "      6930      9800\n"
			    "     40391     57121\n"
			    "    235416    332928\n"
			    "   1372105   1940449\n"
			    "   7997214  11309768\n"
			    "  46611179  65918161\n";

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
	std::fputs(table, stdout);
	return flushed() ? 0 : cannot("write output", errno);
}
