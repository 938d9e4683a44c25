/*
 * factexp: write the exponent of every prime in the factorisation of n!.
 *
 * Input: whole numbers n, signed 32-bit decimals, ended by a 0, by the end
 * of input or by text that is not a number.  For each n the answer is the
 * header "%3d! =", then the exponents of the primes 2, 3, 5, ... up to n in
 * increasing order, each as "%3d", fifteen on the header line and the rest on
 * a line opened by six blanks, then "\n".  n of 1 or below gets the header
 * alone; n above 100 is bad input.  Exit status 0, 1 on bad input or a failed
 * read or write, 2 if given any argument.
 */

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

/* The largest n answered: the prime table must hold a prime above it. */
static const int32_t maxn = 100;

/* Values written on the header line before the break is armed. */
static const int32_t perline = 15;

/* How much of an over-long number a message shows, before "...". */
static const int showmax = 20;

/* What readnum() met. */
enum { NUMBER, END, NOTNUM, RANGE, READERR };

/*
 * The primes up to 101, then zeros.  For every n up to 100 the scan over the
 * table stops at the latest at 101, so 101 is never written as a factor.
 */
static const int32_t a[30] = { 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41,
	43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 0, 0, 0, 0 };

/*
 * Line breaking, kept from one call of print() to the next: pos counts the
 * values written plainly since the case began or the count last reached
 * perline, and t is set when the line is full, so that the break is written
 * only when a further value comes and never at the end of an answer.
 */
static int32_t pos;
static int32_t t;

static void
print(int32_t v)
{
	if (t != 0) {
		t = 0;
		std::printf("\n      %3d", v);
		return;
	}
	std::printf("%3d", v);
	if (++pos == perline) {
		pos = 0;
		t = 1;
	}
}

/*
 * Read one decimal number as "%d" would: white space, an optional sign and
 * digits, leading zeros not making it octal; the first character after the
 * digits is pushed back.  The token's first showmax characters go to text,
 * with "..." if it was longer, for the message about a number out of range.
 */
static int
readnum(int32_t *v, char *text)
{
	int c;

	do
		c = getchar_unlocked();
	while (c == ' ' || (c >= '\t' && c <= '\r'));

	int len = 0;
	bool neg = false;
	if (c == '-' || c == '+') {
		neg = c == '-';
		text[len++] = static_cast<char>(c);
		c = getchar_unlocked();
	}
	if (c < '0' || c > '9') {
		if (c == EOF && std::ferror(stdin))
			return READERR;
		if (c == EOF && len == 0)
			return END;
		/* Text that is not a number, or a sign with no digits. */
		if (c != EOF)
			std::ungetc(c, stdin);
		return NOTNUM;
	}

	/* The magnitude of the most negative value is one above the largest. */
	const uint32_t limit = neg ? 2147483648u : 2147483647u;
	uint32_t mag = 0;
	bool over = false, cut = false;
	for (; c >= '0' && c <= '9'; c = getchar_unlocked()) {
		if (len < showmax)
			text[len++] = static_cast<char>(c);
		else
			cut = true;
		const uint32_t d = static_cast<uint32_t>(c - '0');
		if (over || mag > (limit - d) / 10)
			over = true;
		else
			mag = mag * 10 + d;
	}
	/* A read error may have cut the number short: it is not answered. */
	if (c == EOF && std::ferror(stdin))
		return READERR;
	if (c != EOF)
		std::ungetc(c, stdin);
	std::strcpy(text + len, cut ? "..." : "");
	if (over)
		return RANGE;
	/* Negating in unsigned arithmetic keeps -2147483648 from overflow. */
	*v = static_cast<int32_t>(neg ? 0u - mag : mag);
	return NUMBER;
}

int
main(int argc, char **)
{
	if (argc > 1) {
		std::fputs("usage: factexp < input\n", stderr);
		return 2;
	}

	char text[showmax + 4];
	char why[96] = "";
	int werr = 0;
	int32_t n;
	for (;;) {
		const int got = readnum(&n, text);
		if (got == READERR) {
			std::snprintf(why, sizeof why, "cannot read input: %s",
			    std::strerror(errno));
			break;
		}
		if (got == RANGE) {
			std::snprintf(why, sizeof why,
			    "%s is outside -2147483648 to 2147483647", text);
			break;
		}
		if (got != NUMBER || n == 0)
			break;
		if (n > maxn) {
			std::snprintf(
			    why, sizeof why, "%d is above %d", n, maxn);
			break;
		}

		pos = 0;
		t = 0;
		std::printf("%3d! =", n);
		/*
		 * Legendre's formula: the exponent of p in n! is the sum of
		 * n / p^k over the powers of p up to n.  A power is at most
		 * n before it is multiplied by p, so none formed exceeds
		 * 100 * 97.
		 */
		for (int32_t i = 0; a[i] <= n; i++) {
			const int32_t p = a[i];
			int32_t e = 0;
			for (int32_t power = p; power <= n; power *= p)
				e += n / power;
			print(e);
		}
		std::putchar('\n');
		if (std::ferror(stdout)) {
			werr = errno != 0 ? errno : EIO;
			break;
		}
	}

	/* The error indicator alone must not pass for success. */
	if (werr == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout)))
		werr = errno != 0 ? errno : EIO;
	if (werr != 0) {
		std::fprintf(stderr, "factexp: cannot write output: %s\n",
		    std::strerror(werr));
		return 1;
	}
	if (why[0] != '\0') {
		std::fprintf(stderr, "factexp: %s\n", why);
		return 1;
	}
	return 0;
}
