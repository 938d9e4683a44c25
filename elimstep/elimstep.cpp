/*
 * elimstep: for each count n, the least step m that leaves item 12 last when
 * items 0 to n - 1 stand in a circle, item 0 goes off first and then each
 * m-th item still on, counting on from the one last off.  Input: counts 13 to
 * 100, whole "%d" tokens, up to a 0, the end of input or a non-number token.
 * Output: "%d\n" per count.  Exit 0; 1 with one line on stderr on a count
 * outside 13 to 100 or a failed read or write; 2 if given any argument.
 */

#include <cctype>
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
enum { number, endinput, text, outofrange, readerror };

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
 * Reads one token, a run of bytes that are not white space, and takes it as
 * a number only if the whole of it is one: an optional sign, then decimal
 * digits, leading zeros not octal.  For the message, shown gets the sign and
 * the digits without their leading zeros, the first textcap bytes of them
 * followed by "..." if there are more.  A read error anywhere, even after
 * the last digit, makes the token unknown.
 */
static int
readnum(int32_t *v, char *shown)
{
	int c;
	do
		c = std::getchar();
	while (std::isspace(c));
	if (c == EOF)
		return std::ferror(stdin) ? readerror : endinput;
	int len = 0;
	bool minus = c == '-';
	if (c == '-' || c == '+') {
		shown[len++] = static_cast<char>(c);
		c = std::getchar();
	}
	/* The magnitude stops growing once past 2^31, so it cannot wrap. */
	const int64_t limit = int64_t { INT32_MAX } + (minus ? 1 : 0);
	int64_t mag = 0;
	bool digits = false, whole = true, over = false, more = false;
	int seen = 0;
	for (; c != EOF && !std::isspace(c); c = std::getchar()) {
		/*
		 * Text ends the run, so past as many bytes as other messages
		 * show, the rest of the word is never read.
		 */
		if (!whole && ++seen > textcap)
			break;
		if (c < '0' || c > '9') {
			whole = false;
			continue;
		}
		digits = true;
		if (mag == 0 && c == '0')
			continue;
		if (len < textcap)
			shown[len++] = static_cast<char>(c);
		else
			more = true;
		if (!over) {
			mag = mag * 10 + (c - '0');
			over = mag > limit;
		}
	}
	if (std::ferror(stdin))
		return readerror;
	if (!digits || !whole)
		return text;
	std::strcpy(shown + len, more ? "..." : "");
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
	char shown[textcap + 4];
	char msg[80] = "";
	int werr = 0;
	for (;;) {
		int32_t n = 0;
		int got = readnum(&n, shown);
		if (got == readerror) {
			std::snprintf(msg, sizeof msg, "cannot read input: %s",
			    std::strerror(errno));
			break;
		}
		if (got == endinput || got == text || (got == number && n == 0))
			break;
		/*
		 * Fewer than 13 items never leave item 12, so the search would
		 * not end; more than 100 do not fit the table.
		 */
		if (got == outofrange || n < minitems || n > tablesize) {
			std::snprintf(msg, sizeof msg,
			    "a count of %s is outside %d to %d", shown,
			    minitems, tablesize);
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
		/*
		 * A failed write drops what stdio held, so a later flush may
		 * succeed: the error flag is what tells that answers were lost.
		 */
		std::printf("%d\n", m);
		if (std::ferror(stdout)) {
			werr = errno;
			break;
		}
	}
	if (std::fflush(stdout) != 0)
		werr = errno;
	if (std::ferror(stdout)) {
		std::fprintf(stderr, "elimstep: cannot write output: %s\n",
		    std::strerror(werr));
		return 1;
	}
	if (msg[0] != '\0') {
		std::fprintf(stderr, "elimstep: %s\n", msg);
		return 1;
	}
	return 0;
}
