/*
 * elimstep: for each count n of items 0 to n - 1 in a circle, write the
 * smallest step m that leaves item 12 on last when item 0 is switched off
 * first and then, counting on from the item last switched off, every
 * m-th item still on, until one is left.
 *
 * Input: counts from 13 to 100, one "%d" each; a 0, the end of input or
 * text that is not a number ends the run.  Output: m as "%d\n" per count.
 * Exit status 0; 1 on a count outside 13 to 100 or a read or write
 * failure, with one line on standard error; 2 if given any argument.
 */

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

/* The item table holds the largest circle; item 12 needs 13 items. */
static const int32_t tablesize = 100;
static const int32_t minitems = 13;
static const int32_t survivor = 12;

/* How much of an over-long number a message shows. */
static const int textcap = 20;

/* What readnum() met. */
enum { number, endinput, notnumber, outofrange };

/*
 * Returns 1 when at most one of the first len entries is on (0), else 2,
 * looking no further than the second entry that is on.
 */
static int32_t
count(const int32_t *item, int32_t len)
{
	int32_t on = 0;
	for (int32_t k = 0; k < len; ++k)
		if (item[k] == 0 && ++on == 2)
			return 2;
	return 1;
}

/*
 * Reads one decimal integer as "%d" would: white space, an optional sign,
 * digits, leaving the first non-digit unread.  A value outside 32 bits is
 * met whole, its digits read to the end; text gets its first textcap
 * characters (then "...") for the message.
 */
static int
readnum(int32_t *v, char *text)
{
	int c;
	do
		c = std::getchar();
	while (c == ' ' || (c >= '\t' && c <= '\r'));
	if (c == EOF)
		return endinput;
	int len = 0;
	bool minus = c == '-';
	if (c == '-' || c == '+') {
		text[len++] = static_cast<char>(c);
		c = std::getchar();
	}
	if (c < '0' || c > '9') {
		if (c != EOF)
			std::ungetc(c, stdin);
		return notnumber;
	}
	/* The magnitude stops growing once past 2^31, so it cannot wrap. */
	const int64_t limit = int64_t { INT32_MAX } + (minus ? 1 : 0);
	int64_t mag = 0;
	bool over = false;
	for (; c >= '0' && c <= '9'; c = std::getchar()) {
		if (len < textcap)
			text[len] = static_cast<char>(c);
		++len;
		if (!over) {
			mag = mag * 10 + (c - '0');
			over = mag > limit;
		}
	}
	if (c != EOF)
		std::ungetc(c, stdin);
	if (len > textcap)
		std::strcpy(text + textcap, "...");
	else
		text[len] = '\0';
	if (over)
		return outofrange;
	*v = static_cast<int32_t>(minus ? -mag : mag);
	return number;
}

int
main(int argc, char **)
{
	if (argc > 1) {
		std::fputs("usage: elimstep < input\n", stderr);
		return 2;
	}
	int32_t item[tablesize];
	char text[textcap + 4];
	char msg[80] = "";
	for (;;) {
		int32_t n = 0;
		int got = readnum(&n, text);
		if (got == endinput) {
			if (std::ferror(stdin))
				std::snprintf(msg, sizeof msg,
				    "cannot read input: %s",
				    std::strerror(errno));
			break;
		}
		if (got == notnumber || (got == number && n == 0))
			break;
		/*
		 * Fewer than 13 items never leave item 12, so the search would
		 * not end; more than 100 do not fit the table.
		 */
		if (got == outofrange) {
			std::snprintf(msg, sizeof msg,
			    "%s items is outside %d to %d", text, minitems,
			    tablesize);
			break;
		}
		if (n < minitems || n > tablesize) {
			std::snprintf(msg, sizeof msg,
			    "%d items is outside %d to %d", n, minitems,
			    tablesize);
			break;
		}
		int32_t m = 1;
		for (;; ++m) {
			for (int32_t k = 0; k < tablesize; ++k)
				item[k] = 0;
			item[0] = 1;
			int32_t cursor = 1;
			while (count(item, n) != 1) {
				/*
				 * Each move either turns at the wrap position n
				 * or looks at one item, counting it if it is
				 * on. The tally grows by at most 1 a move, so
				 * of the next m - tally moves before the wrap
				 * position only the last can end the pass: they
				 * run without that test.  The last move counts,
				 * so the cursor ends past the m-th item on and
				 * steps back onto it.
				 */
				int32_t tally = 0;
				while (tally < m) {
					if (cursor == n) {
						cursor = 0;
						continue;
					}
					int32_t end = cursor + (m - tally);
					if (end > n)
						end = n;
					for (; cursor < end; ++cursor)
						tally += item[cursor] == 0;
				}
				--cursor;
				item[cursor] = 1;
			}
			int32_t left = 0;
			while (left < n && item[left] != 0)
				++left;
			if (left == survivor)
				break;
		}
		std::printf("%d\n", m);
		if (std::ferror(stdout))
			break;
	}
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "elimstep: cannot write output: %s\n",
		    std::strerror(errno));
		return 1;
	}
	if (msg[0] != '\0') {
		std::fprintf(stderr, "elimstep: %s\n", msg);
		return 1;
	}
	return 0;
}
