/*
 * nthroot: the n-th root of p through logarithms, rounded to a whole number.
 * Input: pairs n p, each one word: an optional sign, digits with an optional
 * fraction (a digit on one side of the point at least) and an optional
 * exponent e or E, sign, digits, of any length, read as the nearest double.
 * Output:
 * for each pair exp(log(p) / n) as "%.0lf\n" writes it, also if not finite.
 * Exit status 0 at the end of input or at text where a pair would begin, 1 on
 * bad input or a failed read or write, 2 on an argument but --help,
 * --version or a lone --.
 * With --strict, text where a pair would begin is bad input; with
 * --lines, either or both before a lone --, each pair stands on a line of
 * its own.
 */

/*
 * 64-bit file offsets on every system, before any header reads it: the C
 * library's own switch, which only the program can set, reserved name and
 * all.
 */
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
#define _FILE_OFFSET_BITS 64

#include <bit>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

/*
 * The name that messages begin with, what --help says it answers, and what
 * it says one case is: the first sentence of the page's DESCRIPTION.
 */
constexpr char progname[] = "nthroot";
constexpr char purpose[]
    = "n-th root of p through logarithms, rounded to a whole number";
constexpr char onecase[]
    = "Each case is a pair of decimal numbers, the degree n, then p.";

/*
 * The significant digits kept of a number: more than the fewer than 800
 * that name any double, or a point half way between two, exactly.
 */
constexpr int32_t maxdigits = 800;

/* The longest number readnum builds: a sign, those digits, an exponent. */
constexpr size_t numlen = 1 + maxdigits + 1 + 24;

/*
 * An exponent past maxexp is taken as maxexp, far more than the digits of
 * any input; a number whose point lies more than farexp places from its
 * first significant digit overflows or reads as 0 all the same.
 */
constexpr int64_t maxexp = 100000000000000000;
constexpr int64_t farexp = 100000;

/*
 * Write r from out on as "%.0f" writes it: the nearest whole number, a half
 * going to the even one, all its digits, a minus wherever the sign bit is
 * set (-0 too), and inf and nan as glibc's printf writes them, whatever
 * spelling the C++ library has for them; returns the byte after it.  Below
 * 2^53, nearbyint in the default rounding mode rounds as "%.0f" does, a half
 * to the even one, and the whole number it gives fits an int64_t.  It rounds
 * the double itself, however wide the arithmetic is: adding 2^52 and taking
 * it away again would round twice on the x87, to its own precision and then
 * to a double, or not at all.  The sign comes from the bits: a compiler that
 * knows exp is never negative may fold a test of the sign away, but not the
 * bits.
 */
static char *
rounded(char *out, char *end, double r)
{
	double a = std::fabs(r);
	*out = '-';
	out += std::bit_cast<uint64_t>(r) >> 63;
	if (!(a < 0x1p53)) {
		if (std::isfinite(a))
			return std::to_chars(
			    out, end, a, std::chars_format::fixed, 0)
			    .ptr;
		/* The bytes of an answer, not a string: no NUL follows. */
		// NOLINTNEXTLINE(bugprone-not-null-terminated-result)
		std::memcpy(out, std::isinf(a) ? "inf" : "nan", 3);
		return out + 3;
	}
	return std::to_chars(out, end, static_cast<int64_t>(std::nearbyint(a)))
	    .ptr;
}

/*
 * Convert the number spelled from from on, before to, into *v, as from_chars
 * converts a double in the general format: the longest run that spells a
 * decimal number, correctly rounded; result_out_of_range, *v untouched, for
 * one too large for a double or so small that it reads as 0.  Where the C++
 * library has no from_chars for a double (libc++ before 20), strtod converts
 * a copy of the run with the NUL it needs, which the block has not.  The
 * copy holds only the bytes a decimal is written with, after no '+', so
 * strtod meets no blank, hexadecimal, inf or nan; of a run that begins with
 * a digit or a point, after an optional minus, as readnum hands it, it reads
 * what from_chars reads, its point being '.' as the C locale is never
 * changed.  It says ERANGE for a subnormal too, which from_chars takes.  A
 * run longer than any number readnum builds is not converted here: readnum
 * reads it again byte by byte.
 */
static std::from_chars_result
decimal(const char *from, const char *to, double *v)
{
#if __cpp_lib_to_chars >= 201611L || _LIBCPP_VERSION >= 200000
	return std::from_chars(from, to, *v, std::chars_format::general);
#else
	char copy[numlen + 1];
	size_t len = 0;
	for (; from + len < to && len < sizeof copy; len++) {
		char c = from[len];
		if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E'
			|| c == '-' || (c == '+' && len > 0)))
			break;
		copy[len] = c;
	}
	if (len == sizeof copy)
		return { from, std::errc::invalid_argument };
	copy[len] = '\0';
	int saved = errno;
	errno = 0;
	char *stop;
	double r = std::strtod(copy, &stop);
	bool range = errno == ERANGE;
	errno = saved;
	if (stop == copy)
		return { from, std::errc::invalid_argument };
	if (range && (r == 0 || std::isinf(r)))
		return { from + (stop - copy), std::errc::result_out_of_range };
	*v = r;
	return { from + (stop - copy), std::errc() };
#endif
}

/* The input and output layer: one text in every program that reads input. */

/*
 * Input comes in blocks.  No byte past a block is ever looked at, as a
 * number is converted where it stands only up to the block's end, so no
 * slack follows it.  Of a word, wordcap bytes are kept for a message (which
 * shows at most shown of them, below); the number itself is gathered apart,
 * in readnum.
 */
constexpr size_t blocksize = 65536;
constexpr size_t slack = 0;
constexpr int32_t wordcap = 64;

/* What readnum met. */
enum { number, atend, text, outofrange, readerror };

static char inbuf[blocksize + slack];
static const char *next = inbuf, *last = inbuf; /* the unread bytes */
static bool begun; /* the first block has been read */
static bool ended; /* the input has ended or failed: read no more */
static int readerr; /* errno of the read that failed, or 0 */

static int64_t nread; /* the bytes read so far */
static int64_t used; /* the bytes up to the end of the last number taken */
static bool strict; /* text where a case would begin is bad input */
static bool lined; /* each case, or row, begins and ends a line */

static int64_t line = 1; /* the input line of the next byte */
static int64_t where; /* the line of the word last read, or of the end */

/*
 * The word last read, as a message shows it: the bytes as they stand for
 * text; for a number, the sign and the rest from its first significant
 * digit, or from the 0 before its point or exponent.  wordlen counts its
 * bytes, past shown only as far as a message needs.
 */
static char word[wordcap + 1];
static int32_t wordlen;

/*
 * Answers wait in outbuf until it is full or is flushed.  writeerr is the
 * errno of the write that failed, or 0; once one has failed, nothing more
 * is written.
 */
constexpr size_t outsize = 65536;
static char outbuf[outsize];
static size_t outlen;
static int writeerr;

/* A message shows at most shown bytes of a word or of an argument. */
constexpr int32_t shown = 20;

/*
 * Write all len bytes at from to fd, waiting on a non-blocking descriptor
 * as a blocking write would.  false, errno set, on a failure.
 */
static bool
emit(int fd, const char *from, size_t len)
{
	while (len > 0) {
		ssize_t done = write(fd, from, len);
		if (done >= 0) {
			from += done;
			len -= static_cast<size_t>(done);
			continue;
		}
		if (errno == EINTR)
			continue;
		if (errno != EAGAIN && errno != EWOULDBLOCK)
			return false;
		pollfd out = { fd, POLLOUT, 0 };
		if (poll(&out, 1, -1) < 0 && errno != EINTR)
			return false;
	}
	return true;
}

/*
 * Every answer so far has been written.  If not, errno is that of the write
 * that failed, whenever it was, for the message.
 */
static bool
flushed()
{
	if (writeerr == 0 && !emit(1, outbuf, outlen))
		writeerr = errno;
	outlen = 0;
	if (writeerr != 0)
		errno = writeerr;
	return writeerr == 0;
}

/* Write one answer, of at most outsize bytes; false if it cannot be. */
static bool
put(const char *from, const char *to)
{
	size_t len = static_cast<size_t>(to - from);
	if ((writeerr != 0 || outlen + len > outsize) && !flushed())
		return false;
	std::memcpy(outbuf + outlen, from, len);
	outlen += len;
	return true;
}

/*
 * Read what standard input has into inbuf from at on, waiting as emit does:
 * the bytes read, 0 at its end, -1 on a failure.
 */
static ssize_t
input(size_t at)
{
	ssize_t got;
	while ((got = read(0, inbuf + at, blocksize - at)) < 0) {
		if (errno == EINTR)
			continue;
		if (errno != EAGAIN && errno != EWOULDBLOCK)
			break;
		pollfd in = { 0, POLLIN, 0 };
		if (poll(&in, 1, -1) < 0 && errno != EINTR)
			break;
	}
	if (got > 0)
		nread += got;
	return got;
}

/*
 * The next block, and its first byte.  Every answer so far goes out before
 * the wait for more input, so that none is held back while the input is.
 * Once an answer cannot be written nothing more is read: the failed write,
 * its errno untouched, is what is reported.
 */
[[gnu::noinline]] static int
refill()
{
	if (ended)
		return EOF;
	if (!flushed()) {
		ended = true;
		return EOF;
	}
	ssize_t got = input(0);
	ssize_t from = 0;
	if (!begun) {
		/*
		 * A UTF-8 byte-order mark that an editor put at the very
		 * start is not a word.  Its bytes may come one read at a
		 * time, and only they are waited for; a mark cut short is
		 * text, and a read that fails meanwhile is reported.
		 */
		const char *mark = "\xef\xbb\xbf";
		begun = true;
		while (got > 0 && got < 3
		    && std::memcmp(inbuf, mark, static_cast<size_t>(got))
			== 0) {
			ssize_t more = input(static_cast<size_t>(got));
			if (more < 0)
				got = more;
			if (more <= 0)
				break;
			got += more;
		}
		if (got >= 3 && std::memcmp(inbuf, mark, 3) == 0)
			from = 3;
		if (got == 3 && from == 3) {
			got = input(0);
			from = 0;
		}
	}
	if (got <= 0) {
		ended = true;
		readerr = got < 0 ? errno : 0;
		return EOF;
	}
	next = inbuf + from + 1;
	last = inbuf + got;
	return static_cast<unsigned char>(inbuf[from]);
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
 * Read the next word, a run of bytes that are not white space, into *v if it
 * is a number: an optional sign, digits with an optional fraction (a digit
 * on one side of the point at least) and an optional exponent, the whole
 * word, read as the nearest double; one too small for a double is 0 with its
 * sign.  Returns number, atend (the end of input before a word), text,
 * outofrange (too large) or readerror; where is the word's line.  A number
 * of any length reads in bounded memory: of its significant digits the first
 * maxdigits are kept, then a 1 if any later one is not 0, which rounds the
 * same; a word cut short by a failed read is never taken.
 */
static int
readnum(double *v)
{
	/*
	 * A number whole in the block, white space after it, is converted
	 * where it stands; anything else is read byte by byte below.
	 */
	{
		const char *at = next;
		int64_t lines = line;
		for (; at < last && space(*at); at++)
			lines += *at == '\n';
		const char *lead = at + (at < last && *at == '-');
		if (lead < last && (digit(*lead) || *lead == '.')) {
			double value = 0;
			auto [end, ec] = decimal(at, last, &value);
			if (end < last && space(*end) && ec == std::errc()) {
				line = lines;
				where = line;
				next = end;
				*v = value;
				return number;
			}
		}
	}
	/*
	 * Only here can text, which may end the run, be met; the number
	 * before it, if any, was taken and ends where the input stands.
	 */
	used = nread - (last - next);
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
	bool neg = c == '-';
	if (c == '+' || c == '-') {
		w[len++] = static_cast<char>(c);
		c = get();
	}
	int32_t start = len;
	for (; c == '0'; c = get())
		if (len <= shown)
			w[len++] = '0';
	int32_t sig = len; /* where the significant digits begin */
	/*
	 * The number as it is converted: its sign, its significant digits
	 * and an exponent.  The value is 0.D times 10 to the power point + ex,
	 * D being the significant digits; exp is -1 before an e, then 0, 1
	 * after the exponent's sign and 2 among its digits.  After the sign
	 * a digit or a point must come: the conversion would take the minus
	 * of "+-5".
	 */
	char num[numlen];
	char *d = num + neg;
	num[0] = '-';
	int32_t digits = 0;
	bool sticky = false;
	bool mantissa = sig > start, fraction = false, ok = true,
	     expneg = false;
	int32_t exp = -1;
	int64_t point = 0, ex = 0;
	for (; numeric(c); c = get()) {
		if (len < wordcap)
			w[len++] = static_cast<char>(c);
		if (exp < 0 && digit(c)) {
			mantissa = true;
			if (c == '0' && digits == 0) {
				point -= fraction;
				continue;
			}
			if (digits < maxdigits)
				d[digits++] = static_cast<char>(c);
			else
				sticky = sticky || c != '0';
			point += !fraction;
		} else if (exp < 0 && c == '.' && !fraction)
			fraction = true;
		else if (exp < 0 && (c == 'e' || c == 'E') && mantissa)
			exp = 0;
		else if (exp == 0 && (c == '+' || c == '-')) {
			exp = 1;
			expneg = c == '-';
		} else if (exp >= 0 && digit(c)) {
			exp = 2;
			ex = ex < maxexp ? ex * 10 + (c - '0') : maxexp;
		} else
			ok = false;
	}
	bool whole = c == EOF || space(c);
	/* Text ends the run: past what a message shows, it is never read. */
	for (; c != EOF && !space(c) && len <= shown; c = get())
		w[len++] = static_cast<char>(c);
	/* The white space after the word is left for the next read to count. */
	if (space(c))
		next--;
	if (c == EOF && readerr != 0)
		return readerror;
	int r = text;
	if (whole && ok && mantissa && exp != 0 && exp != 1) {
		if (sticky)
			d[digits++] = '1';
		int64_t at = point + (expneg ? -ex : ex);
		at = at < -farexp ? -farexp : at > farexp ? farexp : at;
		char *end = d + digits;
		if (digits == 0)
			*end++ = '0';
		else {
			*end++ = 'e';
			end = std::to_chars(end, num + sizeof num, at - digits)
				  .ptr;
		}
		std::errc ec = decimal(num, end, v).ec;
		if (ec == std::errc())
			return number;
		/*
		 * Out of range: too large if its first digit stands for 1 or
		 * more, else too small, which reads as 0 with its sign.
		 */
		if (ec == std::errc::result_out_of_range && at <= 0) {
			*v = neg ? -0.0 : 0.0;
			return number;
		}
		r = outofrange;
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
 * The len bytes at from, a word or an argument, fit to be shown: at most
 * shown bytes, then "..." if there were more, with a byte that is not
 * printable ASCII, the quote and the backslash as an octal escape, so that
 * no control byte reaches a terminal and a NUL cannot cut the message short.
 */
static const char *
show(const char *from, int32_t len)
{
	static char escaped[shown * 4 + 4];
	int32_t at = 0;

	for (int32_t k = 0; k < len && k < shown; k++) {
		unsigned char c = static_cast<unsigned char>(from[k]);
		if (c > ' ' && c < 127 && c != '"' && c != '\\')
			escaped[at++] = static_cast<char>(c);
		else
			at += std::snprintf(escaped + at, 5, "\\%03o", c);
	}
	std::strcpy(escaped + at, len > shown ? "..." : "");
	return escaped;
}

/*
 * Write a message to standard error, waiting as answers do, so that one on a
 * non-blocking terminal shared with the output is not lost.  No message is
 * near the size of msg: its parts are bounded, the text shown included.
 */
[[gnu::format(printf, 1, 2)]] static void
say(const char *fmt, ...)
{
	char msg[512];
	va_list ap;

	va_start(ap, fmt);
	int len = std::vsnprintf(msg, sizeof msg, fmt, ap);
	va_end(ap);
	if (len > 0)
		emit(2, msg,
		    static_cast<size_t>(len) < sizeof msg
			? static_cast<size_t>(len)
			: sizeof msg - 1);
}

/* A read or write that failed, and why: status 1. */
static int
cannot(const char *what, int err)
{
	say("%s: cannot %s: %s\n", progname, what, std::strerror(err));
	return 1;
}

/*
 * Bad input, said after every answer so far with the line it is on: status
 * 1.  If those answers cannot be written, that is what is said.
 */
[[gnu::format(printf, 1, 2)]] static int
bad(const char *fmt, ...)
{
	char what[400];
	va_list ap;

	if (!flushed())
		return cannot("write output", errno);
	va_start(ap, fmt);
	std::vsnprintf(what, sizeof what, fmt, ap);
	va_end(ap);
	say("%s: line %" PRId64 ": %s\n", progname, where, what);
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
		return bad(
		    "%s \"%s\" is not a number", role, show(word, wordlen));
	return bad(
	    "%s %s is beyond the range of a double", role, show(word, wordlen));
}

/*
 * Under --lines, the line of the number role ended before it, at line at:
 * status 1.
 */
static int
cut(int64_t at, const char *role)
{
	where = at;
	return bad("line ends before %s", role);
}

/*
 * Whether only blanks stand between the number last taken and the end of
 * its line, or of the input; they are read, and the byte after them is
 * left for the next read.
 */
static bool
blankrest()
{
	int c = get();
	while (c != '\n' && space(c))
		c = get();
	if (c != EOF)
		next--;
	return c == '\n' || c == EOF;
}

/*
 * Under --lines, whether the line ends after the number whose role fmt
 * gives, the last of a case or a row; if a word follows on the line, that
 * is said: status 1.  The role is written only then.
 */
[[gnu::format(printf, 1, 2)]] static bool
lineends(const char *fmt, ...)
{
	if (blankrest())
		return true;
	char role[64];
	va_list ap;

	va_start(ap, fmt);
	std::vsnprintf(role, sizeof role, fmt, ap);
	va_end(ap);
	int c = get();
	for (wordlen = 0; c != EOF && !space(c) && wordlen <= shown; c = get())
		word[wordlen++] = static_cast<char>(c);
	if (c != EOF || readerr == 0) {
		where = line;
		bad("\"%s\" follows %s on its line", show(word, wordlen), role);
	} else if (flushed())
		cannot("read input", readerr);
	else
		cannot("write output", errno);
	return false;
}

/* Whether r, met where a case would begin, ends the run. */
static bool
ends(int r)
{
	return r == atend || (r == text && !strict);
}

/*
 * The normal end, after r: every answer written, status 0.  A run that
 * stopped short of the end of input hands the rest back, as POSIX asks of a
 * utility that stops early: a seekable input is left just past the last
 * number used (or where reading began) for the next reader of the same open
 * file; on a pipe lseek fails with ESPIPE and changes nothing.  Any other
 * failure leaves the input where the next reader would miss the rest: a
 * failed read, status 1.  The distance back may pass 2 GiB, so off_t must
 * not be narrower than the count of bytes read.
 */
static int
finish(int r)
{
	static_assert(sizeof(off_t) >= 8, "off_t must have 64 bits");
	if (!flushed())
		return cannot("write output", errno);
	if (r == number)
		used = nread - (last - next);
	if (r != atend && used != nread
	    && lseek(0, static_cast<off_t>(used - nread), SEEK_CUR) < 0
	    && errno != ESPIPE)
		return cannot("read input", errno);
	return 0;
}

/*
 * Refuse the arguments from arg on: say why, then the usage line; status 2.
 * arg, the first past --strict and --lines, is the one that cannot stand
 * where it does, or a lone "--", after which the next, after, is an operand,
 * as is any argument that does not begin with "-", and "-" alone; an option
 * met again is given twice.
 */
static int
refuse(const char *arg, const char *after)
{
	const char *what = "unknown option ", *why = "";
	bool lone = std::strcmp(arg, "--") == 0;

	arg = lone ? after : arg;
	if (lone || arg[0] != '-' || arg[1] == '\0') {
		what = "unexpected argument ";
		why = ": the cases are read from standard input";
	} else if (std::strcmp(arg, "--strict") == 0
	    || std::strcmp(arg, "--lines") == 0) {
		what = "option ";
		why = " is given twice";
	} else if (std::strcmp(arg, "--help") == 0
	    || std::strcmp(arg, "--version") == 0) {
		what = "option ";
		why = " must be the only argument";
	}
	int32_t len = 0;
	while (len <= shown && arg[len] != '\0')
		len++;
	say("%s: %s\"%s\"%s\n"
	    "usage: %s [--strict] [--lines] [--] < input\n",
	    progname, what, show(arg, len), why, progname);
	return 2;
}

/*
 * The arguments: none, or a lone "--", asks for the run, and so does either
 * after --strict, --lines or both, in either order; --help and --version,
 * alone, are answered at once.
 * Returns the exit status, or -1 to run.
 */
static int
arguments(int argc, char **argv)
{
	/* Room for --help, and for the version whatever its length. */
	char reply[256 + sizeof NUMFILTERS_VERSION];
	int len;

	static_assert(3 * sizeof progname + sizeof purpose + sizeof onecase + 80
	    <= sizeof reply);
	for (; argc > 1; argc--, argv++)
		if (!strict && std::strcmp(argv[1], "--strict") == 0)
			strict = true;
		else if (!lined && std::strcmp(argv[1], "--lines") == 0)
			lined = true;
		else
			break;
	bool alone = !strict && !lined;
	if (argc <= 1 || (argc == 2 && std::strcmp(argv[1], "--") == 0))
		return -1;
	if (alone && argc == 2 && std::strcmp(argv[1], "--help") == 0)
		len = std::snprintf(reply, sizeof reply,
		    "usage: %s [--strict] [--lines] [--] < input\n%s - %s\n%s\n"
		    "See the manual page %s(1).\n",
		    progname, progname, purpose, onecase, progname);
	else if (alone && argc == 2 && std::strcmp(argv[1], "--version") == 0)
		len = std::snprintf(reply, sizeof reply, "%s (numfilters) %s\n",
		    progname, NUMFILTERS_VERSION);
	else
		return refuse(argv[1], argv[2]);
	return put(reply, reply + len) && flushed()
	    ? 0
	    : cannot("write output", errno);
}

int
main(int argc, char **argv)
{
	char out[320]; /* a sign, the 309 digits of the largest double, "\n" */
	static_assert(sizeof out >= 1 + 309 + 1);
	double n, p;
	int r;

	if ((r = arguments(argc, argv)) >= 0)
		return r;
	for (;;) {
		r = readnum(&n);
		if (ends(r))
			break;
		if (r != number)
			return badnum(r, "n");
		int64_t online = line; /* the line that the next number is on */

		r = readnum(&p);
		if (lined && line != online)
			return cut(online, "p");
		if (r != number)
			return badnum(r, "p");
		if (lined && !lineends("p"))
			return 1;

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
	return finish(r);
}
