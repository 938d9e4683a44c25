/*
 * cyclelen: for each pair of 32-bit signed bounds, in either order, write
 * "%d %d %d\n": the bounds as values in the order read and the longest cycle
 * length of any start value between them, stepping a to 3a + 1 (odd) or a / 2
 * (even) modulo 2^32 down to 1; a negative bound b stands for b + 2^32.  A
 * range holding 0, 1431655765, -1431655766 or -477218589, which never reach
 * 1, is refused.  Exit status 0 at the end of input or at text where a pair
 * would begin, 1 on bad input or a failed read or write, 2 given arguments.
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

/*
 * A message shows at most this many bytes of the offending token, each as an
 * octal escape of four characters at worst, between quotes and then "...".
 */
constexpr int32_t shown = 20;
constexpr int32_t textsize = shown * 4 + 6;

/* What readnum met. */
enum { number, end, notnumber, toolarge, readerror };

/* The token that the last read refused, fit to be shown in a message. */
static char text[textsize];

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

/*
 * Put the first bytes of a refused token, of which n were seen, into text:
 * a byte outside printable ASCII, a quote or a backslash becomes an octal
 * escape, so that no control byte reaches a terminal and a NUL cannot cut
 * the message short.
 */
static void
show(const char *raw, int32_t n, bool quote)
{
	int32_t at = 0;

	if (quote)
		text[at++] = '"';
	for (int32_t i = 0; i < n && i < shown; i++) {
		unsigned char c = static_cast<unsigned char>(raw[i]);
		if (c > ' ' && c < 127 && c != '"' && c != '\\')
			text[at++] = static_cast<char>(c);
		else
			at += std::snprintf(text + at, 5, "\\%03o", c);
	}
	if (quote)
		text[at++] = '"';
	std::strcpy(text + at, n > shown ? "..." : "");
}

/*
 * Read one token and take it as a 32-bit signed decimal if the whole token
 * is one: an optional sign, then digits, leading zeros not octal.  So 2.9
 * and 12x are text, not a number and then text.  A number out of range is
 * left in text without its leading zeros, other text as it stands; reading
 * text stops once a message has seen enough of it.
 */
static int
readnum(int32_t *v)
{
	int c;

	while (space(c = getchar_unlocked()))
		;
	if (c == EOF)
		return std::ferror(stdin) ? readerror : end;

	/*
	 * raw keeps the first bytes of the token, sig its sign and its digits
	 * from the first that is not 0; one byte past shown tells a cut.
	 */
	char raw[shown + 1], sig[shown + 1];
	int32_t n = 0, nsig = 0;
	bool minus = c == '-', digits = false, isnum = true;
	/* The magnitude is held in 64 bits and stops growing once too large. */
	const int64_t limit = minus ? 2147483648 : 2147483647;
	int64_t m = 0;
	if (c == '-' || c == '+') {
		raw[n++] = sig[nsig++] = static_cast<char>(c);
		c = getchar_unlocked();
	}
	for (; c != EOF && !space(c); c = getchar_unlocked()) {
		if (n <= shown)
			raw[n++] = static_cast<char>(c);
		if (!isnum || !digit(c)) {
			isnum = false;
			if (n > shown)
				break;
			continue;
		}
		digits = true;
		if (m == 0 && c == '0')
			continue;
		if (nsig <= shown)
			sig[nsig++] = static_cast<char>(c);
		if (m <= limit)
			m = m * 10 + (c - '0');
	}
	if (std::ferror(stdin))
		return readerror;
	if (!isnum || !digits) {
		show(raw, n, true);
		return notnumber;
	}
	if (m > limit) {
		show(sig, nsig, false);
		return toolarge;
	}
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

/*
 * End the run with one line on standard error.  The answers so far are
 * flushed first; if that fails, the failed write is what is reported.
 */
[[gnu::format(printf, 1, 2)]] static int
fail(const char *fmt, ...)
{
	if (std::fflush(stdout) != 0) {
		std::fprintf(stderr, "cyclelen: cannot write output: %s\n",
		    std::strerror(errno));
		return 1;
	}
	va_list ap;
	va_start(ap, fmt);
	std::fputs("cyclelen: ", stderr);
	std::vfprintf(stderr, fmt, ap);
	std::fputc('\n', stderr);
	va_end(ap);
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
		if (r == number) {
			r = readnum(&second);
			if (r == end)
				return fail(
				    "lone number %d at end of input", first);
			if (r == notnumber)
				return fail(
				    "%s after %d is not a number", text, first);
		}
		if (r == readerror)
			return fail(
			    "cannot read input: %s", std::strerror(errno));
		if (r == toolarge)
			return fail(
			    "%s is outside -2147483648 to 2147483647", text);

		int32_t lo = first < second ? first : second;
		int32_t hi = first < second ? second : first;
		for (int32_t s : stuck) {
			if (s < lo || hi < s)
				continue;
			if (s >= 0)
				return fail("%d to %d holds start value %d, "
					    "which never reaches 1",
				    lo, hi, s);
			return fail("%d to %d holds %d, start value %u, which "
				    "never reaches 1",
			    lo, hi, s, static_cast<uint32_t>(s));
		}

		/* k stops at hi before it could step past 2147483647. */
		int32_t max = 0;
		for (int32_t k = lo;; k++) {
			int32_t len = alg(static_cast<uint32_t>(k));
			if (len > max)
				max = len;
			if (k == hi)
				break;
		}
		/* A failed write drops the buffer, so it is caught here. */
		std::printf("%d %d %d\n", first, second, max);
		if (std::ferror(stdout))
			return fail(
			    "cannot write output: %s", std::strerror(errno));
	}
	if (std::fflush(stdout) != 0 || std::ferror(stdout))
		return fail("cannot write output: %s", std::strerror(errno));
	return 0;
}
