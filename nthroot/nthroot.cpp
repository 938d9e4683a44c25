/*
 * nthroot: the n-th root of p through logarithms, rounded to a whole number.
 *
 * Input: pairs n p, each one word: an optional sign, digits with an optional
 * fraction (a digit on one side of the point at least) and an optional
 * exponent e or E, sign, digits, read as the nearest double.  Output: for
 * each pair exp(log(p) / n) with "%.0lf\n", as printf writes it if not
 * finite.  Exit status 0 at the end of input or at other text where a pair
 * would begin; 1 on a pair cut short, a number beyond the range of a double
 * or a failed read or write; 2 if given any argument.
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
/*
 * A message shows this many bytes of a word, each as an octal escape of
 * four characters at worst, then "...".
 */
constexpr int32_t textcap = 20;
constexpr int32_t textsize = 4 * textcap + 4;

/* What readnum met. */
enum { number, ended, notnumber, outofrange, readerror };

/* Where readnum stands in a word: what the word so far can still become. */
enum { start, sign, whole, point, frac, mark, expsign, expdigits, nonumber };

static int readerr; /* errno of the read that failed */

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
 * Makes the first bytes of a word, of which count were seen, fit to be
 * shown: a byte that is not printable, and the backslash that would make
 * the escapes ambiguous, become octal escapes, so that no control byte
 * reaches a terminal and a NUL does not cut the message short.
 */
static void
show(const char *raw, int32_t count, char *text)
{
	int32_t at = 0;

	for (int32_t k = 0; k < count && k < textcap; k++) {
		unsigned char c = static_cast<unsigned char>(raw[k]);
		if (c > ' ' && c < 0x7f && c != '\\')
			text[at++] = static_cast<char>(c);
		else
			at += std::snprintf(text + at, 5, "\\%03o", c);
	}
	std::strcpy(text + at, count > textcap ? "..." : "");
}

/*
 * Reads the next word into *v.  Returns number, ended (the end of input
 * before a word), notnumber (text is then the word), outofrange (a
 * magnitude beyond the largest double) or readerror.  For a number, text
 * is the word without the leading zeros of its whole part.  The significant
 * digits go into a bounded buffer as an integer with a decimal scale, so
 * a word of any length reads correctly and strtod never meets a decimal
 * point, whose spelling belongs to the locale.
 */
static int
readnum(double *v, char *text)
{
	char raw[textcap], num[textcap]; /* the word, and as a number */
	int32_t nraw = 0, nnum = 0, wholeat = 0; /* counts stop at textcap+1 */
	char buf[maxdigits + 16]; /* sign, digits, sticky digit, exponent */
	int32_t len = 0, kept = 0;
	int64_t scale = 0; /* the value is the kept digits times 10^scale */
	int64_t ex = 0;
	bool dropped = false, exneg = false;
	int state = start;

	int c = getchar_unlocked();
	while (white(c))
		c = getchar_unlocked();
	for (; c != EOF && !white(c); c = getchar_unlocked()) {
		if (nraw < textcap)
			raw[nraw] = static_cast<char>(c);
		nraw += nraw <= textcap;
		/* A leading zero of the whole part yields to the next digit. */
		if (state == whole && digit(c) && nnum == wholeat + 1
		    && num[wholeat] == '0')
			nnum--;
		if (nnum < textcap)
			num[nnum] = static_cast<char>(c);
		nnum += nnum <= textcap;

		switch (state) {
		case start:
		case sign:
			if (state == start && (c == '+' || c == '-')) {
				if (c == '-')
					buf[len++] = '-';
				wholeat = 1;
				state = sign;
				continue;
			}
			if (c == '.') {
				state = point;
				continue;
			}
			if (!digit(c)) {
				state = nonumber;
				break;
			}
			state = whole;
			[[fallthrough]];
		case whole:
			if (c == '.') {
				state = frac;
			} else if (c == 'e' || c == 'E') {
				state = mark;
			} else if (!digit(c)) {
				state = nonumber;
			} else if (kept == 0 && c == '0') {
				/* A leading zero carries no digit. */
			} else if (kept < maxdigits) {
				buf[len++] = static_cast<char>(c);
				kept++;
			} else {
				dropped = dropped || c != '0';
				scale += scale < maxscale;
			}
			break;
		case point:
		case frac:
			if ((c == 'e' || c == 'E') && state == frac) {
				state = mark;
				break;
			}
			if (!digit(c)) {
				state = nonumber;
				break;
			}
			state = frac;
			if (kept == 0 && c == '0') {
				scale -= scale > -maxscale;
			} else if (kept < maxdigits) {
				buf[len++] = static_cast<char>(c);
				kept++;
				scale -= scale > -maxscale;
			} else {
				dropped = dropped || c != '0';
			}
			break;
		case mark:
			if (c == '+' || c == '-') {
				exneg = c == '-';
				state = expsign;
				break;
			}
			[[fallthrough]];
		case expsign:
		case expdigits:
			if (!digit(c)) {
				state = nonumber;
				break;
			}
			state = expdigits;
			if (ex < maxscale)
				ex = ex * 10 + (c - '0');
			break;
		default:
			break;
		}
		/*
		 * Text ends the run wherever it stands, so once the message
		 * has all it shows, the rest of the word is never read.
		 */
		if (state == nonumber && nraw > textcap)
			break;
	}
	/* A word cut short by a failed read must not be taken as it stands. */
	if (c == EOF && std::ferror(stdin)) {
		readerr = errno;
		return readerror;
	}
	if (nraw == 0)
		return ended;
	if (state != whole && state != frac && state != expdigits) {
		show(raw, nraw, text);
		return notnumber;
	}
	show(num, nnum, text);

	if (kept == 0) {
		/* Only a minus sign can have gone into buf. */
		*v = len > 0 ? -0.0 : 0.0;
		return number;
	}
	if (dropped) {
		buf[len++] = '1';
		scale--;
	}
	int64_t e10 = scale + (exneg ? -ex : ex);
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

/*
 * The earlier answers go out before any message; if they cannot, that
 * is the failure reported.
 */
static bool
flushed()
{
	return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

/* Bad input: the earlier answers first, then one line saying why. */
static int
bad(const char *before, const char *text, const char *after)
{
	if (!flushed())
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
		got = readnum(&p, ptext);
		if (got == readerror)
			break;
		if (got == ended)
			return bad("no p after n ", ntext, "");
		if (got == notnumber)
			return bad("p ", ptext, " is not a number");
		if (got == outofrange)
			return bad(
			    "p ", ptext, " is outside the range of a double");

		/*
		 * Nothing more than this: a p that is no exact n-th power is
		 * answered by the whole number nearest to its root, and a
		 * negative p has a logarithm that is not a number.
		 */
		double r = std::exp(std::log(p) / n);
		if (std::printf("%.0lf\n", r) < 0 || std::ferror(stdout))
			return cannot("write output", errno);
	}
	if (got == outofrange)
		return bad("n ", ntext, " is outside the range of a double");
	if (!flushed())
		return cannot("write output", errno);
	if (got == readerror)
		return cannot("read input", readerr);
	return 0;
}
