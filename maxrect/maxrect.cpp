/*
 * maxrect: write the largest sum of any sub-rectangle of each square matrix.
 *
 * Input is a series of cases: a size n from 1 to 101, then n * n 32-bit
 * signed decimals, the matrix row by row.  Each case gets one line, its
 * largest rectangle sum as "%d\n", every sum wrapping around modulo 2^32.
 * The run ends at the end of input or at text that is not a number where a
 * size would begin.  Exit status 0; 1, with one line on standard error, on
 * bad input (a size outside 1 to 101, a value outside 32 bits, a matrix cut
 * short) or a read or write error; 2 if given any argument.
 */

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

constexpr int32_t maxsize = 101;
constexpr int32_t side = maxsize + 1;
constexpr int32_t showmax = 20;

/*
 * Row r holds the running sums of row r of the current matrix: column j is
 * the sum of its values in columns 1 to j.  Column 0 is never written, so
 * every row's sums rest on 0; row 0 is never used.  Cells beyond the current
 * size keep what a larger, earlier case left and are never read.
 */
static int32_t mat[side][side];

/* What next() met where a number should begin. */
enum met { number, ended, notnumber, toobig, unreadable };

/* The text of the latest number or non-number, cut to showmax characters. */
static char shown[showmax + sizeof "..."];
static int32_t kept;

static void
keep(int c)
{
	if (kept < showmax) {
		shown[kept++] = (char)c;
		shown[kept] = '\0';
	} else if (kept == showmax) {
		std::memcpy(shown + showmax, "...", sizeof "...");
		kept++;
	}
}

/*
 * Read one decimal integer the way "%d" would, but with its range checked:
 * white space, an optional sign, digits (leading zeros are not octal), and
 * the first non-digit pushed back.  Digits past the range are still read, so
 * that an over-long number is one token, but none of them is stored.
 */
static met
next(int32_t *v)
{
	int c;

	do
		c = getchar_unlocked();
	while (c == ' ' || ('\t' <= c && c <= '\r'));
	kept = 0;
	shown[0] = '\0';
	if (c == EOF)
		return std::ferror(stdin) ? unreadable : ended;

	const bool minus = c == '-';
	if (c == '-' || c == '+') {
		keep(c);
		c = getchar_unlocked();
	}
	if (c < '0' || c > '9') {
		/* Only the message needs the rest of this text. */
		while (c != EOF && c != ' ' && (c < '\t' || c > '\r')
		    && kept <= showmax) {
			keep(c);
			c = getchar_unlocked();
		}
		if (c == EOF && std::ferror(stdin))
			return unreadable;
		return notnumber;
	}

	/* 2^31 itself is in range only as -2147483648. */
	const uint32_t limit = minus ? 2147483648u : 2147483647u;
	uint32_t mag = 0;
	bool over = false;
	for (; '0' <= c && c <= '9'; c = getchar_unlocked()) {
		keep(c);
		const uint32_t d = (uint32_t)(c - '0');
		if (over || mag > (limit - d) / 10)
			over = true;
		else
			mag = mag * 10 + d;
	}
	if (c == EOF && std::ferror(stdin))
		return unreadable;
	std::ungetc(c, stdin);
	if (over)
		return toobig;
	*v = (int32_t)(minus ? 0u - mag : mag);
	return number;
}

/* Flush the answers so far; failing that, say so. */
static bool
flushed()
{
	if (std::fflush(stdout) == 0 && !std::ferror(stdout))
		return true;
	std::fprintf(
	    stderr, "maxrect: cannot write output: %s\n", std::strerror(errno));
	return false;
}

int
main(int argc, char **)
{
	if (argc > 1) {
		std::fputs("usage: maxrect < input\n", stderr);
		return 2;
	}

	for (;;) {
		int32_t n = 0;
		met got = next(&n);
		if (got == ended || got == notnumber)
			break;
		if (got == unreadable) {
			const int e = errno;
			if (flushed())
				std::fprintf(stderr,
				    "maxrect: cannot read input: %s\n",
				    std::strerror(e));
			return 1;
		}
		/*
		 * A size of 0 or below has no cells to answer from; whatever
		 * the table's first cell holds belongs to an earlier case.
		 */
		if (got == toobig || n < 1 || n > maxsize) {
			if (flushed())
				std::fprintf(stderr,
				    "maxrect: size %s is outside 1 to %d\n",
				    shown, maxsize);
			return 1;
		}

		/*
		 * A matrix cut short is not answered: the cells it did not
		 * reach hold an earlier case's sums.
		 */
		for (int32_t r = 1; r <= n; r++)
			for (int32_t j = 1; j <= n; j++) {
				int32_t v = 0;
				got = next(&v);
				if (got == number) {
					mat[r][j] = (int32_t)((uint32_t)v
					    + (uint32_t)mat[r][j - 1]);
					continue;
				}
				const int e = errno;
				if (!flushed())
					return 1;
				if (got == unreadable)
					std::fprintf(stderr,
					    "maxrect: cannot read input: %s\n",
					    std::strerror(e));
				else if (got == toobig)
					std::fprintf(stderr,
					    "maxrect: value %s at row %d, "
					    "column %d is outside "
					    "-2147483648 to 2147483647\n",
					    shown, r, j);
				else if (got == ended)
					std::fprintf(stderr,
					    "maxrect: size %d matrix cut short "
					    "by the end of input at row %d, "
					    "column %d\n",
					    n, r, j);
				else
					std::fprintf(stderr,
					    "maxrect: size %d matrix cut short "
					    "by \"%s\" at row %d, column %d\n",
					    n, shown, r, j);
				return 1;
			}

		/*
		 * Every rectangle, rows r to k and columns i + 1 to j, is
		 * compared once, right after its bottom row k is added; the
		 * difference of two running sums is row k's share of it.  The
		 * step walks the rows by pointer, ending one past row n (a
		 * valid pointer even for n = 101), and takes both sums straight
		 * from the row; adding one and subtracting the other gives the
		 * same difference, since the sum wraps around in unsigned
		 * arithmetic.
		 */
		int32_t best = mat[1][1];
		const int32_t(*const end)[side] = mat + n + 1;
		for (int32_t r = 1; r <= n; r++)
			for (int32_t i = 0; i < n; i++)
				for (int32_t j = i + 1; j <= n; j++) {
					const int32_t(*row)[side] = mat + r;
					uint32_t sum = 0;
					for (; row != end; row++) {
						sum += (uint32_t)(*row)[j];
						sum -= (uint32_t)(*row)[i];
						if (best < (int32_t)sum)
							best = (int32_t)sum;
					}
				}

		if (std::printf("%d\n", best) < 0) {
			std::fprintf(stderr,
			    "maxrect: cannot write output: %s\n",
			    std::strerror(errno));
			return 1;
		}
	}
	return flushed() ? 0 : 1;
}
