/*
 * minpath: the cheapest path across each matrix, left to right, rows wrapping.
 *
 * Input: cases of a row count m (1 to 11), a column count n (1 to 101) and
 * m * n signed 64-bit weights row by row; a path takes one cell per column,
 * each in the same row as the one before or a row beside it.  Output per
 * case, each line flushed: the path's rows, single blanks between, then its
 * cost modulo 2^64; among equal costs the smallest row sequence.  Exit status
 * 0 at the end of input or at text where a case would begin, 1 on bad input
 * or a failed read or write, 2 if given any argument.
 */

#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

/* Rows 1 to 11 and columns 1 to 101 hold data; row 0 and column 0 do not. */
constexpr int32_t maxrows = 11;
constexpr int32_t maxcols = 101;

/*
 * A message shows at most this many characters of the offending text, each
 * as an octal escape of four characters at worst, then "...".
 */
constexpr int32_t shown = 20;
constexpr int32_t textsize = shown * 4 + 4;

/* What readnum met. */
enum { number, atend, notnumber, outofrange, readerror };

static int32_t
up(int32_t i, int32_t m)
{
	return i == 1 ? m : i - 1;
}

static int32_t
down(int32_t i, int32_t m)
{
	return i == m ? 1 : i + 1;
}

static bool
space(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

/*
 * Make the first characters of an offending token, of which len were seen,
 * fit to be shown: a byte that is not printable becomes an octal escape, so
 * that no control character reaches a terminal.
 */
static void
show(const char *raw, int32_t len, char *text)
{
	int32_t at = 0;

	for (int32_t k = 0; k < len && k < shown; k++) {
		unsigned char c = static_cast<unsigned char>(raw[k]);
		if (c > ' ' && c < 127)
			text[at++] = static_cast<char>(c);
		else
			at += std::snprintf(text + at, 5, "\\%03o", c);
	}
	std::strcpy(text + at, len > shown ? "..." : "");
}

/*
 * Read one decimal integer in lo to hi as scanf's "%d" reads one: white
 * space, an optional sign, digits (leading zeros are not octal), the first
 * character after them pushed back.  The digits of a number out of range are
 * read to their end but only the first few are kept, for the message in
 * text, which also receives the token that is not a number.  lo and hi are
 * at least 9 in magnitude, so the overflow test below never wraps.
 */
static int
readnum(int64_t lo, int64_t hi, int64_t *v, char *text)
{
	char raw[shown];
	int32_t len = 0;
	int c;

	do
		c = getchar_unlocked();
	while (space(c));
	if (c == EOF)
		return std::ferror(stdin) ? readerror : atend;

	bool neg = c == '-';
	if (c == '-' || c == '+') {
		raw[len++] = static_cast<char>(c);
		c = getchar_unlocked();
	}
	if (c < '0' || c > '9') {
		/* The run stops here, so the token may be read for the message.
		 */
		while (c != EOF && !space(c) && len <= shown) {
			if (len < shown)
				raw[len] = static_cast<char>(c);
			len++;
			c = getchar_unlocked();
		}
		if (std::ferror(stdin))
			return readerror;
		show(raw, len, text);
		return notnumber;
	}

	uint64_t limit = neg ? uint64_t(0) - uint64_t(lo) : uint64_t(hi);
	uint64_t mag = 0;
	bool over = false;
	for (; c >= '0' && c <= '9'; c = getchar_unlocked()) {
		if (len < shown)
			raw[len] = static_cast<char>(c);
		if (len <= shown)
			len++;
		uint64_t digit = uint64_t(c - '0');
		if (over || mag > (limit - digit) / 10)
			over = true;
		else
			mag = mag * 10 + digit;
	}
	/* A number cut short by a failed read must not be taken as it stands.
	 */
	if (c == EOF && std::ferror(stdin))
		return readerror;
	if (c != EOF)
		std::ungetc(c, stdin);
	if (over) {
		show(raw, len, text);
		return outofrange;
	}
	/* The magnitude of the lowest value, 2^63, converts back to itself. */
	*v = neg ? int64_t(uint64_t(0) - mag) : int64_t(mag);
	return number;
}

/* Say what went wrong, after every answer written so far; status 1. */
[[gnu::format(printf, 1, 2)]] static int
bad(const char *fmt, ...)
{
	va_list ap;

	std::fflush(stdout);
	std::fputs("minpath: ", stderr);
	va_start(ap, fmt);
	std::vfprintf(stderr, fmt, ap);
	va_end(ap);
	std::fputc('\n', stderr);
	return 1;
}

int
main(int argc, char **)
{
	/*
	 * Cleared once: every cell a case reads has been written by that
	 * case, so what a larger earlier case left is never seen.
	 */
	int64_t cost[maxrows + 1][maxcols + 1] = {};
	int64_t nextrow[maxrows + 1][maxcols + 1] = {};
	char text[textsize];
	int64_t v;
	int r;

	if (argc > 1) {
		std::fputs("usage: minpath < input\n", stderr);
		return 2;
	}
	for (;;) {
		r = readnum(INT32_MIN, INT32_MAX, &v, text);
		if (r == atend || r == notnumber)
			return 0;
		if (r == readerror)
			return bad(
			    "cannot read input: %s", std::strerror(errno));
		if (r == outofrange)
			return bad("%s rows is outside 1 to %d", text, maxrows);
		if (v < 1 || v > maxrows)
			return bad(
			    "%" PRId64 " rows is outside 1 to %d", v, maxrows);
		int32_t m = int32_t(v);

		r = readnum(INT32_MIN, INT32_MAX, &v, text);
		if (r == atend)
			return bad("input ends before the column count");
		if (r == notnumber)
			return bad("\"%s\" is not a column count", text);
		if (r == readerror)
			return bad(
			    "cannot read input: %s", std::strerror(errno));
		if (r == outofrange)
			return bad(
			    "%s columns is outside 1 to %d", text, maxcols);
		if (v < 1 || v > maxcols)
			return bad("%" PRId64 " columns is outside 1 to %d", v,
			    maxcols);
		int32_t n = int32_t(v);

		for (int32_t i = 1; i <= m; i++)
			for (int32_t j = 1; j <= n; j++) {
				r = readnum(
				    INT64_MIN, INT64_MAX, &cost[i][j], text);
				if (r == number)
					continue;
				if (r == atend)
					return bad(
					    "input ends before the weight"
					    " in row %d, column %d",
					    i, j);
				if (r == notnumber)
					return bad("\"%s\" in row %d, column %d"
						   " is not a weight",
					    text, i, j);
				if (r == readerror)
					return bad("cannot read input: %s",
					    std::strerror(errno));
				return bad("weight %s in row %d, column %d is"
					   " outside the signed 64-bit range",
				    text, i, j);
			}

		/*
		 * Sweep from the next-to-last column back to the first: column
		 * j + 1 already holds the cheapest costs onward, and each cell
		 * becomes its weight plus the cheapest of its three successors.
		 * The upper row is tried first, then the same row, then the
		 * lower; a sum replaces the best only when lower, or equal and
		 * from a lower row, so the lowest row wins every tie.  Sums
		 * wrap modulo 2^64 and are compared as signed.
		 */
		for (int32_t j = n - 1; j >= 1; j--)
			for (int32_t i = 1; i <= m; i++) {
				int32_t cand[3] = { up(i, m), i, down(i, m) };
				uint64_t w = uint64_t(cost[i][j]);
				int64_t best = int64_t(
				    w + uint64_t(cost[cand[0]][j + 1]));
				int32_t bestrow = cand[0];
				for (int32_t k = 1; k < 3; k++) {
					int64_t s = int64_t(
					    w + uint64_t(cost[cand[k]][j + 1]));
					if (s < best
					    || (s == best
						&& cand[k] < bestrow)) {
						best = s;
						bestrow = cand[k];
					}
				}
				cost[i][j] = best;
				nextrow[i][j] = bestrow;
			}

		/* Only a strictly lower cost replaces the start row. */
		int32_t start = 1;
		for (int32_t i = 2; i <= m; i++)
			if (cost[i][1] < cost[start][1])
				start = i;

		std::printf("%d", start);
		for (int32_t j = 1, row = start; j < n; j++) {
			row = int32_t(nextrow[row][j]);
			std::printf(" %d", row);
		}
		std::putchar('\n');
		if (std::fflush(stdout) == 0 && !std::ferror(stdout)) {
			std::printf("%" PRId64 "\n", cost[start][1]);
			if (std::fflush(stdout) == 0 && !std::ferror(stdout))
				continue;
		}
		return bad("cannot write output: %s", std::strerror(errno));
	}
}
