/*
 * minpath: per matrix, the cheapest path from its first column to its last,
 * one cell per column, each in the row of the one before or a row beside it,
 * rows wrapping.  Input: cases of m rows (1 to 11), n columns (1 to 101) and
 * m * n signed 64-bit weights row by row.  Output, each line flushed: the
 * path's rows, single blanks between, then its cost as the signed 64-bit
 * value it wraps to; among equal costs the smallest row sequence.  Exit
 * status 0 at the end of input or at text where a case would begin, 1 on bad
 * input or a failed read or write, 2 if given any argument.
 */

#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

/* Rows 1 to 11 and columns 1 to 101 hold data; row 0 and column 0 do not. */
constexpr int32_t maxrows = 11;
constexpr int32_t maxcols = 101;

/*
 * A message shows at most this many bytes of the offending text, each as an
 * octal escape of four characters at worst, then "...".
 */
constexpr int32_t shown = 20;
constexpr int32_t textsize = shown * 4 + 4;

/* What readnum met. */
enum { number, atend, notnumber, outofrange };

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
 * Say what went wrong, after every answer written so far; status 1.  If
 * those answers cannot be written, that is the failure to report.
 */
[[gnu::format(printf, 1, 2)]] static int
bad(const char *fmt, ...)
{
	va_list ap;

	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "minpath: cannot write output: %s\n",
		    std::strerror(errno));
		return 1;
	}
	std::fputs("minpath: ", stderr);
	va_start(ap, fmt);
	std::vfprintf(stderr, fmt, ap);
	va_end(ap);
	std::fputc('\n', stderr);
	return 1;
}

/*
 * Add byte c to the len bytes kept in raw while fewer than shown are kept;
 * len counts on to shown + 1 and stops there, which says that there was more.
 */
static void
keep(char *raw, int32_t *len, int c)
{
	if (*len < shown)
		raw[*len] = static_cast<char>(c);
	if (*len <= shown)
		++*len;
}

/*
 * Make kept text fit to be shown in double quotes: a byte that is not
 * printable, the quote and the backslash become octal escapes, so that no
 * control byte reaches a terminal and a NUL cannot cut the message short.
 */
static void
show(const char *raw, int32_t len, char *text)
{
	int32_t at = 0;

	for (int32_t k = 0; k < len && k < shown; k++) {
		unsigned char c = static_cast<unsigned char>(raw[k]);
		if (c > ' ' && c < 127 && c != '"' && c != '\\')
			text[at++] = static_cast<char>(c);
		else
			at += std::snprintf(text + at, 5, "\\%03o", c);
	}
	std::strcpy(text + at, len > shown ? "..." : "");
}

/*
 * Read the next token, a maximal run of bytes that are not white space,
 * and take it for a number in lo to hi only if it is one as a whole: an
 * optional sign, then decimal digits (leading zeros are not octal).  text
 * receives the first bytes of a token that is not a number, or the sign
 * and the digits after the leading zeros of a number out of range.  A read
 * error anywhere in the token ends the run with its message.  lo and hi are
 * at least 9 in magnitude, so the overflow test below never wraps.
 */
static int
readnum(int64_t lo, int64_t hi, int64_t *v, char *text)
{
	char raw[shown], sig[shown];
	int32_t len = 0, siglen = 0;
	bool digits = false, whole = true, over = false;
	uint64_t mag = 0;
	int c;

	do
		c = getchar_unlocked();
	while (space(c));
	bool neg = c == '-';
	uint64_t limit = neg ? uint64_t(0) - uint64_t(lo) : uint64_t(hi);
	if (c == '-' || c == '+') {
		keep(raw, &len, c);
		keep(sig, &siglen, c);
		c = getchar_unlocked();
	}
	for (; c != EOF && !space(c); c = getchar_unlocked()) {
		keep(raw, &len, c);
		/*
		 * Text ends the run wherever it stands, so once the message
		 * has all it shows, the rest of the word is never read.
		 */
		if (!whole && len > shown)
			break;
		if (c < '0' || c > '9') {
			whole = false;
			continue;
		}
		digits = true;
		uint64_t digit = uint64_t(c - '0');
		if (mag != 0 || over || digit != 0)
			keep(sig, &siglen, c);
		if (over || mag > (limit - digit) / 10)
			over = true;
		else
			mag = mag * 10 + digit;
	}
	/* Nothing of a token cut short by a failed read may be taken. */
	if (std::ferror(stdin))
		std::exit(bad("cannot read input: %s", std::strerror(errno)));
	if (len == 0)
		return atend;
	if (!whole || !digits) {
		show(raw, len, text);
		return notnumber;
	}
	if (over) {
		show(sig, siglen, text);
		return outofrange;
	}
	/* The magnitude of the lowest value, 2^63, converts back to itself. */
	*v = neg ? int64_t(uint64_t(0) - mag) : int64_t(mag);
	return number;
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
		/* Every answer so far has been flushed and checked. */
		r = readnum(INT32_MIN, INT32_MAX, &v, text);
		if (r == atend || r == notnumber)
			return 0;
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
		if (std::fflush(stdout) != 0 || std::ferror(stdout))
			break;
		std::printf("%" PRId64 "\n", cost[start][1]);
		if (std::fflush(stdout) != 0 || std::ferror(stdout))
			break;
	}
	return bad("cannot write output: %s", std::strerror(errno));
}
