/*
 * factexp: write the exponent of each prime up to n in n factorial.
 * Input is signed 32-bit decimals n, each a whole token, ended by a 0, by the
 * end of input or by a token that is not a number.  Each answer is "%3d! ="
 * with n, then the exponents of 2, 3, 5, ... as "%3d", fifteen on that line
 * and the rest on a next line opened by six blanks, then "\n"; n of 1 or
 * below gets the header alone.  Exit status 0; 1, with one line on standard
 * error, for n above 100, a number outside 32 bits or a failed read or write;
 * 2 if given any argument.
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

/* What next() met where a case would begin. */
enum met { number, ended, text, toobig, unreadable };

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

static bool
blank(int c)
{
	return c == ' ' || ('\t' <= c && c <= '\r');
}

/*
 * Read one token.  It is a number only if the whole of it is an optional sign
 * and decimal digits, leading zeros not making it octal; anything else is
 * text, which ends the run, so reading stops at its first byte that no number
 * holds.  For a number outside 32 bits, shown gets its sign and its digits
 * from the first that is not 0, cut to showmax characters and "...".
 */
static met
next(int32_t *v, char *shown)
{
	int c;

	do
		c = getchar_unlocked();
	while (blank(c));
	if (c == EOF)
		return std::ferror(stdin) ? unreadable : ended;

	int len = 0;
	const bool minus = c == '-';
	if (c == '-' || c == '+') {
		shown[len++] = static_cast<char>(c);
		c = getchar_unlocked();
	}
	/* The magnitude of the most negative value is one above the largest. */
	const uint32_t limit = minus ? 2147483648u : 2147483647u;
	uint32_t mag = 0;
	bool digits = false, over = false, cut = false;
	for (; '0' <= c && c <= '9'; c = getchar_unlocked()) {
		digits = true;
		/* mag is 0 until the first digit that is not 0. */
		if (c != '0' || mag != 0 || over) {
			if (len < showmax)
				shown[len++] = static_cast<char>(c);
			else
				cut = true;
		}
		const uint32_t d = static_cast<uint32_t>(c - '0');
		if (over || mag > (limit - d) / 10)
			over = true;
		else
			mag = mag * 10 + d;
	}
	/* A read error may have cut the token short: it is not answered. */
	if (c == EOF && std::ferror(stdin))
		return unreadable;
	if (!digits || (c != EOF && !blank(c)))
		return text;
	std::strcpy(shown + len, cut ? "..." : "");
	if (over)
		return toobig;
	/* Negating in unsigned arithmetic keeps -2147483648 from overflow. */
	*v = static_cast<int32_t>(minus ? 0u - mag : mag);
	return number;
}

int
main(int argc, char **)
{
	if (argc > 1) {
		std::fputs("usage: factexp < input\n", stderr);
		return 2;
	}

	char shown[showmax + sizeof "..."];
	char why[96] = "";
	int werr = 0;
	int32_t n;
	for (;;) {
		const met got = next(&n, shown);
		if (got == unreadable) {
			std::snprintf(why, sizeof why, "cannot read input: %s",
			    std::strerror(errno));
			break;
		}
		if (got == toobig) {
			std::snprintf(why, sizeof why,
			    "n of %s is outside -2147483648 to 2147483647",
			    shown);
			break;
		}
		if (got != number || n == 0)
			break;
		if (n > maxn) {
			std::snprintf(
			    why, sizeof why, "n of %d is above %d", n, maxn);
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
