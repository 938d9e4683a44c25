/*
 * nthroot: the n-th root of p through logarithms, rounded to a whole number.
 * Input: pairs n p, each one word: an optional sign, digits with an optional
 * fraction (a digit on one side of the point at least) and an optional
 * exponent e or E, sign, digits, read as the nearest double; at most 4096
 * bytes besides the sign and the leading zeros of the whole part.  Output:
 * for each pair exp(log(p) / n) as "%.0lf\n" writes it, also if not finite.
 * Exit status 0 at the end of input or at text where a pair would begin, 1 on
 * bad input or a failed read or write, 2 if given any argument.
 */

#include <bit>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unistd.h>

/*
 * Input comes in blocks of this size.  A message shows at most the first
 * shown bytes of a word.  A number has at most maxword bytes past its sign
 * and the leading zeros of its whole part, several times the fewer than 800
 * significant digits that name any double, or a point half way between two,
 * exactly; wordcap bytes of a word are kept: a sign, shown + 1 leading zeros,
 * and one byte more than a number has after them.
 */
constexpr size_t blocksize = 65536;
constexpr int32_t shown = 20;
constexpr int32_t maxword = 4096;
constexpr int32_t wordcap = 1 + shown + 1 + maxword + 1;

/*
 * An exponent past this is as good as endless: with at most maxword digits
 * before it, the number overflows or reads as 0 all the same.
 */
constexpr int64_t maxexp = 1000000;

/* What readnum met. */
enum { number, atend, text, outofrange, toolong, readerror };

static char inbuf[blocksize];
static const char *next = inbuf, *last = inbuf; /* the unread bytes */
static bool ended; /* the input has ended or failed: read no more */
static int readerr; /* errno of the read that failed, or 0 */

static int64_t line = 1; /* the input line of the next byte */
static int64_t where; /* the line of the word last read, or of the end */

/*
 * The word last read, as a message shows it: the bytes as they stand for
 * text, the sign and the digits from the first that is not 0 for a number.
 * wordlen counts its bytes, past shown only as far as a message needs.
 */
static char word[wordcap + 1];
static int32_t wordlen;

/*
 * The next block, and its first byte.  Every answer so far goes out before
 * the wait for more input, so that none is held back while the input is.
 * Once an answer cannot be written nothing more is read: the input ends
 * there, and the failed write, its errno untouched, is what is reported.
 */
[[gnu::noinline]] static int
refill()
{
	if (ended)
		return EOF;
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		ended = true;
		return EOF;
	}
	ssize_t got;
	do
		got = read(0, inbuf, sizeof inbuf);
	while (got < 0 && errno == EINTR);
	if (got <= 0) {
		ended = true;
		readerr = got < 0 ? errno : 0;
		return EOF;
	}
	next = inbuf + 1;
	last = inbuf + got;
	return static_cast<unsigned char>(inbuf[0]);
}

/* The next byte of standard input, or EOF at its end or on a failed read. */
static int
get()
{
	if (next < last)
		return static_cast<unsigned char>(*next++);
	return refill();
}

/* The six white-space bytes of the C locale. */
static bool
space(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

static bool
digit(int c)
{
	return c >= '0' && c <= '9';
}

/*
 * The bytes a number is written with: digits, signs, point and exponent.
 * Any other makes the word text at once, the letters of "inf" and "nan" too.
 */
static bool
numeric(int c)
{
	return digit(c) || c == '.' || c == 'e' || c == 'E' || c == '+'
	    || c == '-';
}

/*
 * Whether a number out of range is too large rather than too small: the
 * first digit that is not 0 stands for 1 or more.  It runs from from to to,
 * without its sign, and has been read as a number.
 */
static bool
overflows(const char *from, const char *to)
{
	int64_t at = -1; /* the power of ten of the first digit not 0 */
	bool nonzero = false;
	for (; from < to && digit(*from); from++) {
		nonzero = nonzero || *from != '0';
		at += nonzero;
	}
	if (from < to && *from == '.')
		for (from++; from < to && digit(*from); from++) {
			nonzero = nonzero || *from != '0';
			at -= !nonzero;
		}
	bool neg = false;
	if (from < to) {
		from++; /* the e or E */
		neg = *from == '-';
		from += *from == '+' || *from == '-';
	}
	int64_t ex = 0;
	for (; from < to; from++)
		ex = ex < maxexp ? ex * 10 + (*from - '0') : maxexp;
	return at + (neg ? -ex : ex) >= 0;
}

/*
 * Read the next word, a run of bytes that are not white space, into *v if it
 * is a number: an optional sign, digits with an optional fraction (a digit
 * on one side of the point at least) and an optional exponent, the whole
 * word, read as the nearest double; one too small for a double is 0 with its
 * sign.  Returns number, atend (the end of input before a word), text,
 * outofrange (too large), toolong or readerror; where is the word's line.
 * Leading zeros past the first shown bytes are not kept, so a number with
 * any number of them still reads; a word cut short by a failed read is never
 * taken.
 */
[[gnu::flatten]] static int
readnum(double *v)
{
	/*
	 * A number that lies whole in the block, white space after it, is
	 * converted where it stands: a minus or none, then a digit or point,
	 * so that "inf", "nan" and a plus are left to the reading below.  Any
	 * other word, one out of range, and white space that runs to the end
	 * of the block, are read again byte by byte below.
	 */
	{
		const char *at = next;
		int64_t lines = line;
		for (; at < last && space(*at); at++)
			lines += *at == '\n';
		const char *from = at + (at < last && *at == '-');
		if (from < last && (digit(*from) || *from == '.')) {
			double value;
			auto [end, ec] = std::from_chars(
			    at, last, value, std::chars_format::general);
			if (end < last && space(*end) && ec == std::errc()
			    && end - from <= maxword) {
				line = lines;
				where = line;
				next = end;
				*v = value;
				return number;
			}
		}
	}
	int c = get();
	bool brk = false;
	for (; space(c); c = get()) {
		brk = c == '\n';
		line += brk;
	}
	if (c == EOF) {
		/* A line break at the very end closes the last line. */
		where = line - brk;
		return readerr != 0 ? readerror : atend;
	}
	where = line;
	char w[wordcap + 1]; /* the word, copied to word only for a message */
	int32_t len = 0;
	if (c == '+' || c == '-') {
		w[len++] = static_cast<char>(c);
		c = get();
	}
	int32_t start = len;
	for (; c == '0'; c = get())
		if (len <= shown)
			w[len++] = '0';
	int32_t sig = len; /* where the significant digits begin */
	/* A word that fills w up to cap is too long to be read as a number. */
	int32_t cap = sig + maxword + 1;
	for (; numeric(c); c = get()) {
		w[len] = static_cast<char>(c);
		len += len < cap;
		/*
		 * A p runs to dozens of digits: the rest of the run within the
		 * block is taken at one pass, and get() is left for the byte
		 * after it.
		 */
		for (; next < last && numeric(*next); next++) {
			w[len] = *next;
			len += len < cap;
		}
	}
	bool whole = c == EOF || space(c);
	/*
	 * Text ends the run wherever it stands, so once the message has all
	 * it shows, the rest of the word is never read.
	 */
	for (; c != EOF && !space(c) && len <= shown; c = get())
		w[len++] = static_cast<char>(c);
	/* The white space after the word is left for the next read to count. */
	if (space(c))
		next--;
	if (c == EOF && readerr != 0)
		return readerror;
	/*
	 * After the sign a digit or a point: the standard conversion, which
	 * is given no plus, would take the minus of "+-5".
	 */
	bool lead = len > start && (digit(w[start]) || w[start] == '.');
	bool fits = len < cap;
	int r = whole && lead && !fits ? toolong : text;
	if (whole && lead && fits) {
		auto [end, ec] = std::from_chars(w + start - (w[0] == '-'),
		    w + len, *v, std::chars_format::general);
		if (end == w + len && ec == std::errc())
			return number;
		if (end == w + len && ec == std::errc::result_out_of_range) {
			if (!overflows(w + start, w + len)) {
				*v = w[0] == '-' ? -0.0 : 0.0;
				return number;
			}
			r = outofrange;
		}
	}
	std::memcpy(word, w, static_cast<size_t>(len));
	wordlen = len;
	if (r == text)
		return text;
	/*
	 * The message shows the number from its first significant digit, or
	 * from the 0 before its point or exponent.
	 */
	sig -= sig > start && (sig == len || !digit(word[sig]));
	std::memmove(word + start, word + sig, static_cast<size_t>(len - sig));
	wordlen = len - (sig - start);
	return r;
}

/*
 * The word last read, fit to be shown: at most shown bytes, then "..." if
 * there were more, with a byte that is not printable ASCII, the quote and
 * the backslash as an octal escape, so that no control byte reaches a
 * terminal and a NUL cannot cut the message short.
 */
static const char *
show()
{
	static char text[shown * 4 + 4];
	int32_t at = 0;

	for (int32_t k = 0; k < wordlen && k < shown; k++) {
		unsigned char c = static_cast<unsigned char>(word[k]);
		if (c > ' ' && c < 127 && c != '"' && c != '\\')
			text[at++] = static_cast<char>(c);
		else
			at += std::snprintf(text + at, 5, "\\%03o", c);
	}
	std::strcpy(text + at, wordlen > shown ? "..." : "");
	return text;
}

/*
 * r as "%.0f" writes it, from out on: the nearest whole number, a half going
 * to the even one, all its digits, a minus wherever the sign bit is set (-0
 * too), and inf and nan as the library writes them.  Below 2^52, adding 2^52
 * leaves no bit below the units, so the default rounding rounds so, and
 * taking it away again is exact; from 2^52 on every double is whole, and
 * below 2^53 it fits an int64_t.  The sign is read from the bits, which no
 * compiler's knowledge that exp is never negative can fold away.
 */
static char *
rounded(char *out, char *end, double r)
{
	double a = std::fabs(r);
	if (!(a < 0x1p53))
		return std::to_chars(out, end, r, std::chars_format::fixed, 0)
		    .ptr;
	*out = '-';
	out += std::bit_cast<uint64_t>(r) >> 63;
	if (a < 0x1p52)
		a = (a + 0x1p52) - 0x1p52;
	return std::to_chars(out, end, static_cast<int64_t>(a)).ptr;
}

/* Every answer so far has been written. */
static bool
flushed()
{
	return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

/* A read or write that failed, and why: status 1. */
static int
cannot(const char *what, int err)
{
	std::fprintf(
	    stderr, "nthroot: cannot %s: %s\n", what, std::strerror(err));
	return 1;
}

/*
 * Bad input, said after every answer so far with the line it is on: status
 * 1.  If those answers cannot be written, that is what is said.
 */
[[gnu::format(printf, 1, 2)]] static int
bad(const char *fmt, ...)
{
	va_list ap;

	if (!flushed())
		return cannot("write output", errno);
	std::fprintf(stderr, "nthroot: line %" PRId64 ": ", where);
	va_start(ap, fmt);
	std::vfprintf(stderr, fmt, ap);
	va_end(ap);
	std::fputc('\n', stderr);
	return 1;
}

/* What readnum met where the number role should be. */
static int
badnum(int r, const char *role)
{
	if (r == readerror)
		return flushed() ? cannot("read input", readerr)
				 : cannot("write output", errno);
	if (r == atend)
		return bad("input ends before %s", role);
	if (r == text)
		return bad("%s \"%s\" is not a number", role, show());
	if (r == toolong)
		return bad(
		    "%s \"%s\" is longer than %d bytes", role, show(), maxword);
	return bad("%s %s is beyond the range of a double", role, show());
}

/*
 * Write one answer; false if it cannot be written.  It waits in the buffer
 * of stdout until more input is awaited or the run ends; a failed write
 * drops that buffer, so the error flag is what tells that answers were lost.
 */
static bool
put(const char *from, const char *to)
{
	size_t len = static_cast<size_t>(to - from);
	return std::fwrite(from, 1, len, stdout) == len && !std::ferror(stdout);
}

int
main(int argc, char **)
{
	char out[320]; /* a sign, the 309 digits of the largest double, "\n" */
	double n, p;
	int r;

	if (argc > 1) {
		std::fputs("usage: nthroot < input\n", stderr);
		return 2;
	}
	for (;;) {
		r = readnum(&n);
		if (r == atend || r == text)
			break;
		if (r != number)
			return badnum(r, "n");

		r = readnum(&p);
		if (r != number)
			return badnum(r, "p");

		/*
		 * Nothing more than this: a p that is no exact n-th power is
		 * answered by the whole number nearest to its root, and a
		 * negative p has a logarithm that is not a number.
		 */
		double root = std::exp(std::log(p) / n);
		char *at = rounded(out, out + sizeof out, root);
		*at++ = '\n';
		if (!put(out, at))
			return cannot("write output", errno);
	}
	return flushed() ? 0 : cannot("write output", errno);
}
