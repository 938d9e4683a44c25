/*
 * sumpairs: write the first ten pairs k, n with n > k >= 1 for which
 * 1 + ... + (k - 1) = (k + 1) + ... + n, that is k^2 = n(n + 1)/2.
 *
 * The table is fixed: ten lines of two numbers right-aligned in ten
 * characters each, as "%10d%10d\n" writes them, 210 bytes written whole;
 * standard input is never read.  Exit status 0, 1 if the table cannot be
 * written, 2 if given any argument.
 */

#include <cerrno>
#include <cstdio>
#include <cstring>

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

int
main(int argc, char **)
{
	if (argc > 1) {
		std::fputs("usage: sumpairs\n", stderr);
		return 2;
	}
	if (std::fputs(table, stdout) == EOF || std::fflush(stdout) != 0) {
		std::fprintf(stderr, "sumpairs: cannot write output: %s\n",
		    std::strerror(errno));
		return 1;
	}
	return 0;
}
