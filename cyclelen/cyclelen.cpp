/*
 * cyclelen: for each pair of 32-bit signed bounds, in either order, write
 * "%d %d %d\n": the pair as read and the longest cycle length of any start
 * value between them, stepping a -> 3a + 1 (odd) or a / 2 (even) modulo
 * 2^32 down to 1; a negative bound b stands for b + 2^32.  A range holding
 * 0, 1431655765, -1431655766 or -477218589, whose sequences never reach 1,
 * is refused.  Exit status 0, 1 on bad input or a failed read or write, 2
 * if given any argument.
 */

#include <bit>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

/*
 * The start values whose sequence runs into 0, in signed order.  In 32-bit
 * arithmetic every other start value reaches 1: 0 halves to itself, 3 *
 * 1431655765 + 1 wraps to 0, and apart from 0 the map's only cycle is 1 4 2
 * (every start value has been checked).
 */
static const int32_t stuck[] = { -1431655766, -477218589, 0, 1431655765 };

/* How much of a refused token a message shows. */
static const int shown = 20;

enum { number, end, notnumber, toolarge };

/* The start of the token that the last read refused, for messages. */
static char text[shown + 4];

static bool
space(int c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f'
	    || c == '\r';
}

static bool
digit(int c)
{
	return c >= '0' && c <= '9';
}

/* Append c to text, or "..." once text holds as much as it shows. */
static void
keep(int *len, int c)
{
	if (*len < shown) {
		text[(*len)++] = static_cast<char>(c);
	} else if (*len == shown) {
		std::memcpy(text + shown, "...", 3);
		*len = shown + 3;
	}
	text[*len] = '\0';
}

/*
 * Read one decimal as "%d" would: white space, an optional sign, digits.
 * The first non-digit is pushed back, so "12x" reads 12 and the next read
 * meets text that is not a number.  A token refused as not a number or as
 * too large is consumed and its start is left in text.
 */
static int
readnum(int32_t *v)
{
	int c, len = 0;

	while (space(c = getchar_unlocked()))
		;
	if (c == EOF)
		return end;
	text[0] = '\0';
	bool minus = c == '-';
	if (c == '-' || c == '+') {
		keep(&len, c);
		c = getchar_unlocked();
	}
	if (!digit(c)) {
		for (; c != EOF && !space(c); c = getchar_unlocked())
			keep(&len, c);
		return notnumber;
	}
	/* The magnitude is held in 64 bits and stops growing once too large. */
	const int64_t limit = minus ? 2147483648 : 2147483647;
	int64_t m = 0;
	for (; digit(c); c = getchar_unlocked()) {
		keep(&len, c);
		if (m <= limit)
			m = m * 10 + (c - '0');
	}
	ungetc(c, stdin);
	if (m > limit)
		return toolarge;
	*v = static_cast<int32_t>(minus ? -m : m);
	return number;
}

/*
 * The cycle length of a, counting a and the final 1.  3a + 1 of an odd a is
 * even, and a run of halvings is taken at once by its trailing zero bits.
 * A start value that runs into 0 gets 0, which no range ever asks for: the
 * caller refuses those.  The longest sequence of all 2^32 start values has
 * 811 values (3586423035), so the count never comes near overflowing.
 */
static int32_t
alg(uint32_t a)
{
	if (a == 0)
		return 0;
	int z = std::countr_zero(a);
	uint32_t count = 1 + static_cast<uint32_t>(z);
	a >>= z;
	while (a != 1) {
		a = 3 * a + 1;
		if (a == 0)
			return 0;
		z = std::countr_zero(a);
		a >>= z;
		count += 1 + static_cast<uint32_t>(z);
	}
	return static_cast<int32_t>(count);
}

static int
writefail()
{
	std::fprintf(stderr, "cyclelen: cannot write output: %s\n",
	    std::strerror(errno));
	return 1;
}

/* End a run on bad input: the answers so far are flushed first. */
[[gnu::format(printf, 1, 2)]] static int
bad(const char *fmt, ...)
{
	if (std::fflush(stdout) != 0)
		return writefail();
	va_list ap;
	va_start(ap, fmt);
	std::fputs("cyclelen: ", stderr);
	std::vfprintf(stderr, fmt, ap);
	std::fputc('\n', stderr);
	va_end(ap);
	return 1;
}

static int
readfail()
{
	int e = errno;
	if (std::fflush(stdout) != 0)
		return writefail();
	std::fprintf(
	    stderr, "cyclelen: cannot read input: %s\n", std::strerror(e));
	return 1;
}

int
main(int argc, char **)
{
	if (argc > 1) {
		std::fputs("usage: cyclelen < input\n", stderr);
		return 2;
	}
	for (;;) {
		int32_t first, second;
		int r = readnum(&first);
		if (r == end || r == notnumber)
			break;
		if (r == toolarge)
			return bad(
			    "%s is outside -2147483648 to 2147483647", text);
		r = readnum(&second);
		if (r == end && std::ferror(stdin))
			return readfail();
		if (r == end)
			return bad("lone number %d at end of input", first);
		if (r == notnumber)
			return bad("%s after %d is not a number", text, first);
		if (r == toolarge)
			return bad(
			    "%s is outside -2147483648 to 2147483647", text);

		int32_t lo = first < second ? first : second;
		int32_t hi = first < second ? second : first;
		for (int32_t s : stuck)
			if (lo <= s && s <= hi)
				return bad("%d in %d to %d never reaches 1", s,
				    lo, hi);

		/* k stops at hi before it could step past 2147483647. */
		int32_t max = 0;
		for (int32_t k = lo;; k++) {
			int32_t len = alg(static_cast<uint32_t>(k));
			if (len > max)
				max = len;
			if (k == hi)
				break;
		}
		if (std::printf("%d %d %d\n", first, second, max) < 0)
			return writefail();
	}
	/* A read error also ends a token, so it is checked here too. */
	if (std::ferror(stdin))
		return readfail();
	if (std::fflush(stdout) != 0)
		return writefail();
	return 0;
}
