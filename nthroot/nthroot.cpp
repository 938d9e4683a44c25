/*
 * nthroot: the n-th root of p, rounded to a whole number.
 *
 * Input is pairs n p of decimal numbers (optional sign, digits with an
 * optional fraction, optional decimal exponent), each converted to the
 * nearest double.  For each pair one line exp(log(p) / n) written with
 * "%.0lf\n"; a root that is not finite is written as printf writes it.
 * The run ends with status 0 at the end of input or at text that is not
 * a number where a pair would begin; a pair cut short or a number beyond
 * the range of a double gives status 1, an argument status 2.
 */

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

/*
 * Every double, and every point half way between two, is written exactly
 * with fewer than 800 significant decimal digits; so keeping 800 and
 * standing one nonzero digit in for any nonzero digits dropped after
 * them still rounds to the same double.
 */
constexpr int32_t maxdigits = 800;
/* Scales beyond this make any number 0 or infinite; past it they stop. */
constexpr int64_t maxscale = 1000000000000000;
/* Exponents handed to strtod stay within these, with the same result. */
constexpr int64_t maxexp = 99999;
/* A message shows this many characters of a token, then "...". */
constexpr int32_t textcap = 20;
constexpr int32_t textsize = 4 * textcap + 4;

enum { number, ended, notnumber, outofrange };

/*
 * "1e+x" reads as 1 followed by the text "e+x", so the reader may have
 * to give back three characters: the sign, the 'e' and the one after.
 * Only a number gives characters back, at its end, and by then it has
 * taken any it was given, since a given-back 'e' cannot begin one; so
 * three places suffice.
 */
static int back[3];
static int32_t nback;
static int readerr; /* errno of the read that failed, 0 if none did */

static int
next()
{
	if (nback > 0)
		return back[--nback];
	int c = getchar_unlocked();
	if (c == EOF && std::ferror(stdin) && readerr == 0)
		readerr = errno;
	return c;
}

static void
unread(int c)
{
	back[nback++] = c;
}

static bool
white(int c)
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
 * Adds c to the text that a message shows of the current token: the
 * first textcap characters, anything unprintable as \xhh, then "..." if
 * there are more.  *count is the number of characters seen so far.
 */
static void
keep(char *text, int32_t *count, int c)
{
	static const char hex[] = "0123456789abcdef";
	if (*count > textcap)
		return;
	size_t len = std::strlen(text);
	if (*count < textcap) {
		if (c > ' ' && c < 0x7f) {
			text[len++] = static_cast<char>(c);
		} else {
			unsigned u = static_cast<unsigned char>(c);
			text[len++] = '\\';
			text[len++] = 'x';
			text[len++] = hex[u >> 4];
			text[len++] = hex[u & 0xf];
		}
		text[len] = '\0';
	} else {
		std::strcpy(text + len, "...");
	}
	(*count)++;
}

/*
 * Reads one number into *v, keeping what a message would show of it in
 * text.  Returns number, ended (the end of input before any character
 * of a number), notnumber (text is then the offending text) or
 * outofrange (a magnitude beyond the largest double).  The significant
 * digits go into a bounded buffer as an integer with a decimal scale,
 * so a token of any length reads correctly and strtod never meets a
 * decimal point, whose spelling belongs to the locale.
 */
static int
readnum(double *v, char *text)
{
	char buf[maxdigits + 16]; /* sign, digits, sticky digit, exponent */
	int32_t len = 0, kept = 0, count = 0;
	int64_t scale = 0; /* the value is the kept digits times 10^scale */
	bool dropped = false, any = false;

	text[0] = '\0';
	int c = next();
	while (white(c))
		c = next();
	if (c == EOF)
		return ended;
	if (c == '+' || c == '-') {
		if (c == '-')
			buf[len++] = '-';
		keep(text, &count, c);
		c = next();
	}
	for (; digit(c); c = next()) {
		any = true;
		keep(text, &count, c);
		if (kept == 0 && c == '0')
			continue;
		if (kept < maxdigits) {
			buf[len++] = static_cast<char>(c);
			kept++;
		} else {
			dropped = dropped || c != '0';
			scale += scale < maxscale;
		}
	}
	if (c == '.') {
		keep(text, &count, c);
		for (c = next(); digit(c); c = next()) {
			any = true;
			keep(text, &count, c);
			if (kept == 0 && c == '0') {
				scale -= scale > -maxscale;
			} else if (kept < maxdigits) {
				buf[len++] = static_cast<char>(c);
				kept++;
				scale -= scale > -maxscale;
			} else {
				dropped = dropped || c != '0';
			}
		}
	}
	if (!any) {
		while (c != EOF && !white(c) && count <= textcap) {
			keep(text, &count, c);
			c = next();
		}
		return notnumber;
	}

	int64_t ex = 0;
	if (c == 'e' || c == 'E') {
		int e = c, sign = 0;
		c = next();
		if (c == '+' || c == '-') {
			sign = c;
			c = next();
		}
		if (digit(c)) {
			keep(text, &count, e);
			if (sign != 0)
				keep(text, &count, sign);
			for (; digit(c); c = next()) {
				keep(text, &count, c);
				if (ex < maxscale)
					ex = ex * 10 + (c - '0');
			}
			if (sign == '-')
				ex = -ex;
		} else {
			/* No digits: the 'e' and sign begin the next token. */
			unread(c);
			if (sign != 0)
				unread(sign);
			c = e;
		}
	}
	unread(c);

	if (kept == 0) {
		/* Only a minus sign can have gone into buf. */
		*v = len > 0 ? -0.0 : 0.0;
		return number;
	}
	if (dropped) {
		buf[len++] = '1';
		scale--;
	}
	int64_t e10 = scale + ex;
	if (e10 > maxexp)
		e10 = maxexp;
	if (e10 < -maxexp)
		e10 = -maxexp;
	std::snprintf(buf + len, sizeof buf - static_cast<size_t>(len), "e%d",
	    static_cast<int>(e10));
	*v = std::strtod(buf, nullptr);
	return std::isinf(*v) ? outofrange : number;
}

static int
cannot(const char *what, int err)
{
	std::fprintf(
	    stderr, "nthroot: cannot %s: %s\n", what, std::strerror(err));
	return 1;
}

/* Bad input: the earlier answers first, then one line saying why. */
static int
bad(const char *before, const char *text, const char *after)
{
	if (std::fflush(stdout) != 0)
		return cannot("write output", errno);
	std::fprintf(stderr, "nthroot: %s%s%s\n", before, text, after);
	return 1;
}

int
main(int argc, char **)
{
	if (argc > 1) {
		std::fputs("usage: nthroot < input\n", stderr);
		return 2;
	}

	char ntext[textsize], ptext[textsize];
	double n, p;
	int got;
	while ((got = readnum(&n, ntext)) == number) {
		if ((got = readnum(&p, ptext)) == ended && readerr == 0)
			return bad("no p after n ", ntext, "");
		if (got == notnumber)
			return bad("p ", ptext, " is not a number");
		if (got == outofrange)
			return bad(
			    "p ", ptext, " is outside the range of a double");
		if (got == ended)
			break;

		/*
		 * Nothing more than this: a p that is no exact n-th power is
		 * answered by the whole number nearest to its root, and a
		 * negative p has a logarithm that is not a number.
		 */
		double r = std::exp(std::log(p) / n);
		if (std::printf("%.0lf\n", r) < 0)
			return cannot("write output", errno);
	}
	if (got == outofrange)
		return bad("n ", ntext, " is outside the range of a double");
	if (std::fflush(stdout) != 0)
		return cannot("write output", errno);
	if (readerr != 0)
		return cannot("read input", readerr);
	return 0;
}
