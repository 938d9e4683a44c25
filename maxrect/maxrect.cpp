/*
 * maxrect: write the largest sum of any sub-rectangle of each square matrix.
 *
 * Input: cases of a size n from 1 to 101, then n * n 32-bit signed decimals,
 * the matrix row by row.  Output: one line a case, its largest rectangle sum
 * as "%d\n", every sum wrapping modulo 2^32.  The run ends, status 0, at the
 * end of input or at a word that is not a number where a size would begin.
 * Status 1 and one line on standard error: a size outside 1 to 101, a value
 * outside 32 bits, a matrix cut short, a read or write error; 2: an argument.
 */

#include <cerrno>
#include <cstdarg>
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
enum met { number, ended, text, toobig, unreadable };

/*
 * The latest word as a message shows it: its first showmax bytes, then
 * "..." if there were more, with every byte that is not printable ASCII,
 * and the quote and the backslash, written as an octal escape.  A number
 * is shown from its first significant digit, after its sign.
 */
static char shown[4 * showmax + sizeof "..."];

static void
show(const unsigned char *word, int32_t len)
{
	char *p = shown;
	for (int32_t k = 0; k < len && k < showmax; k++) {
		const unsigned char b = word[k];
		if (b < ' ' || b > '~' || b == '"' || b == '\\') {
			*p++ = '\\';
			*p++ = (char)('0' + (b >> 6));
			*p++ = (char)('0' + (b >> 3 & 7));
			*p++ = (char)('0' + (b & 7));
		} else
			*p++ = (char)b;
	}
	std::strcpy(p, len > showmax ? "..." : "");
}

static bool
white(int c)
{
	return c == ' ' || ('\t' <= c && c <= '\r');
}

/*
 * Read one word, a run of bytes other than white space, and the byte that
 * ends it.  The word is a number only as a whole: an optional sign, then
 * decimal digits (leading zeros are not octal).  Its value is checked
 * against the 32-bit range digit by digit, so that no digit past the range
 * is ever stored, and the rest of an over-long number is still read.
 */
static met
next(int32_t *v)
{
	int c;

	do
		c = getchar_unlocked();
	while (white(c));
	if (c == EOF)
		return std::ferror(stdin) ? unreadable : ended;

	/* The message's copies; a length of showmax + 1 means more. */
	unsigned char raw[showmax + 1], sig[showmax + 1];
	int32_t nraw = 0, nsig = 0;
	const bool minus = c == '-';
	/* 2^31 itself is in range only as -2147483648. */
	const uint32_t limit = minus ? 2147483648u : 2147483647u;
	uint32_t mag = 0;
	bool digits = false, over = false, isnum = true, first = true;
	for (; c != EOF && !white(c); c = getchar_unlocked(), first = false) {
		if (nraw <= showmax)
			raw[nraw++] = (unsigned char)c;
		/*
		 * Text ends the run wherever it stands, so once the message
		 * has all it shows, the rest of the word is never read.
		 */
		if (!isnum && nraw > showmax)
			break;
		if (!isnum)
			continue;
		if (first && (c == '-' || c == '+')) {
			sig[nsig++] = (unsigned char)c;
			continue;
		}
		if (c < '0' || c > '9') {
			isnum = false;
			continue;
		}
		digits = true;
		const uint32_t d = (uint32_t)(c - '0');
		/* A digit is significant once one that is not 0 has come. */
		if ((d != 0 || mag != 0 || over) && nsig <= showmax)
			sig[nsig++] = (unsigned char)c;
		if (over || mag > (limit - d) / 10)
			over = true;
		else
			mag = mag * 10 + d;
	}
	if (c == EOF && std::ferror(stdin))
		return unreadable;
	if (!isnum || !digits) {
		show(raw, nraw);
		return text;
	}
	if (mag == 0 && !over)
		sig[nsig++] = '0';
	show(sig, nsig);
	if (over)
		return toobig;
	*v = (int32_t)(minus ? 0u - mag : mag);
	return number;
}

/*
 * Flush the answers so far and report what is wrong; if they cannot be
 * written, that is what is reported.  The arguments are taken before the
 * flush, so that errno is still the one that a read left.
 */
[[gnu::format(printf, 1, 2)]] static int
fail(const char *what, ...)
{
	char line[256];
	va_list ap;

	va_start(ap, what);
	std::vsnprintf(line, sizeof line, what, ap);
	va_end(ap);
	if (std::fflush(stdout) != 0 || std::ferror(stdout))
		std::snprintf(line, sizeof line, "cannot write output: %s",
		    std::strerror(errno));
	std::fprintf(stderr, "maxrect: %s\n", line);
	return 1;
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
		if (got == ended || got == text)
			break;
		if (got == unreadable)
			return fail(
			    "cannot read input: %s", std::strerror(errno));
		/*
		 * A size of 0 or below has no cells to answer from; whatever
		 * the table's first cell holds belongs to an earlier case.
		 */
		if (got == toobig || n < 1 || n > maxsize)
			return fail(
			    "size %s is outside 1 to %d", shown, maxsize);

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
				if (got == unreadable)
					return fail("cannot read input: %s",
					    std::strerror(errno));
				if (got == toobig)
					return fail("value %s at row %d, "
						    "column %d is outside "
						    "-2147483648 to 2147483647",
					    shown, r, j);
				if (got == ended)
					return fail("size %d matrix cut short "
						    "by the end of input at "
						    "row %d, column %d",
					    n, r, j);
				return fail("size %d matrix cut short by "
					    "\"%s\" at row %d, column %d",
				    n, shown, r, j);
			}

		/*
		 * Every rectangle, rows r to k and columns i + 1 to j, is
		 * compared once, right after its bottom row k is added; the
		 * difference of two running sums is row k's share of it.  The
		 * step walks the rows by pointer, ending one past row n (a
		 * valid pointer even for n = 101), and takes both sums straight
		 * from the row; adding one and subtracting the other gives the
		 * same difference, since the sum wraps around in unsigned
		 * arithmetic.  It counts the n + 1 - r rows down rather than
		 * meeting an end pointer: with the length known beforehand,
		 * g++ runs four right boundaries j at once in vector registers,
		 * which the best sum allows, as no order of the comparisons
		 * changes it.
		 */
		int32_t best = mat[1][1];
		for (int32_t r = 1; r <= n; r++)
			for (int32_t i = 0; i < n; i++)
				for (int32_t j = i + 1; j <= n; j++) {
					const int32_t(*row)[side] = mat + r;
					uint32_t sum = 0;
					for (int32_t k = n + 1 - r; k > 0;
					     k--, row++) {
						sum += (uint32_t)(*row)[j];
						sum -= (uint32_t)(*row)[i];
						if (best < (int32_t)sum)
							best = (int32_t)sum;
					}
				}

		/* Stdio drops its buffer when a write fails: check every line.
		 */
		if (std::printf("%d\n", best) < 0 || std::ferror(stdout))
			return fail(
			    "cannot write output: %s", std::strerror(errno));
	}
	if (std::fflush(stdout) != 0 || std::ferror(stdout))
		return fail("cannot write output: %s", std::strerror(errno));
	return 0;
}
