/*
 * binsort: the cheapest assignment of three kinds of item to three bins.
 *
 * Input: cases of nine counts, bin by bin and kinds B, G, C within a bin,
 * each a 32-bit signed decimal used as its unsigned 32-bit pattern.  Output
 * per case "%s %.0f\n": the assignment moving the fewest items (letter b is
 * the kind of bin b; the first alphabetically among equal costs) and that
 * number.  Exit status 0 at the end of input or text where a case would
 * begin, 1 on bad input or a failed read or write, 2 on an argument but
 * --help, --version or a lone --.
 * With --strict, text where a case would begin is bad input; with
 * --lines, either or both before a lone --, each case stands on a line of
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
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

/*
 * The name that messages begin with, what --help says it answers, and what
 * it says one case is: the first sentence of the page's DESCRIPTION.
 */
constexpr char progname[] = "binsort";
constexpr char purpose[]
    = "assignment of three kinds of item to three bins that moves fewest items";
constexpr char onecase[] = "Each case is nine counts: the B, G and C items of "
			   "bins 0, 1 and 2 in turn.";

constexpr int32_t kinds = 3;
constexpr int32_t bins = 3;
constexpr int32_t assignments = 6;

/*
 * The six assignments in alphabetical order of their names, so that the
 * strict comparison in main names the first of equal costs.  Letter b of
 * tp[i] is the kind that assignment i gives to bin b; pos[i][j] is the bin
 * that it gives to kind j (0 = B, 1 = G, 2 = C).
 */
static const char tp[assignments][4]
    = { "BCG", "BGC", "CBG", "CGB", "GBC", "GCB" };
static const int32_t pos[assignments][kinds] = { { 0, 2, 1 }, { 0, 1, 2 },
	{ 1, 2, 0 }, { 2, 1, 0 }, { 1, 0, 2 }, { 2, 0, 1 } };

/* No number ends the run: readnum takes only those in range. */
constexpr bool takezero = false;

/* The input and output layer: one text in every program that reads input. */

/*
 * Input comes in blocks, with slack after a block so that eight bytes can be
 * loaded from anywhere in it.  Of a word, wordcap bytes are kept for a
 * message (which shows at most shown of them, below): those past a sign and
 * leading zeros, and more significant digits than any integer in range has.
 */
constexpr size_t blocksize = 65536;
constexpr size_t slack = 7;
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
 * text, the sign and the digits from the first that is not 0 for a number.
 * wordlen counts its bytes, past shown only as far as a message needs.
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

/* The eight bytes from p on as one word, the first byte lowest. */
static uint64_t
load8(const char *p)
{
	uint64_t w = 0;
	for (int32_t b = 0; b < 8; b++)
		w |= static_cast<uint64_t>(static_cast<unsigned char>(p[b]))
		    << (8 * b);
	return w;
}

/*
 * The top bit of every byte of w that is not a digit.  A byte is a digit
 * when taking 0x30 from it and adding 0x46 to it both leave its top bit
 * clear; borrows and carries start only at a byte that is not a digit and
 * run only towards later bytes, so the lowest bit set marks the first such
 * byte whatever follows it.
 */
static uint64_t
nondigits(uint64_t w)
{
	constexpr uint64_t each = 0x0101010101010101;
	return ((w - 0x30 * each) | (w + 0x46 * each)) & (0x80 * each);
}

/*
 * The value of the first k digits of w, k from 1 to 8, by pairing: moved to
 * the top bytes, each two neighbouring digits become one number (10a + b),
 * then each two of those (100a + b), then the two fours (10000a + b).
 */
static uint64_t
eightdigits(uint64_t w, int32_t k)
{
	constexpr uint64_t each = 0x0101010101010101;
	uint64_t d = (w - 0x30 * each) << (64 - 8 * k);
	d = (d * 10 + (d >> 8)) & 0x00ff00ff00ff00ff;
	d = (d * 100 + (d >> 16)) & 0x0000ffff0000ffff;
	return (d * 10000 + (d >> 32)) & 0xffffffff;
}

/*
 * The value of the first k digits of w, k 1 or 2, with no pairing: the last
 * digits of a number of nine or ten, which take more CPU time paired, where
 * most numbers are that long.
 */
static uint64_t
twodigits(uint64_t w, int32_t k)
{
	constexpr uint64_t each = 0x0101010101010101;
	uint64_t x = ((w - 0x30 * each) << (16 - 8 * k)) & 0xffff;
	return (x & 0xff) * 10 + (x >> 8);
}

/*
 * The number that at points to, if it lies whole in the block with white
 * space after it, into *v: an optional minus and digits, as from_chars
 * reads an int64_t.  Returns the byte after it, or nullptr for any other
 * word, one out of range, or one that reaches last, whatever the bytes past
 * last hold.
 */
static const char *
convert(const char *at, int64_t *v)
{
	static constexpr uint64_t tens[20] = { 1, 10, 100, 1000, 10000, 100000,
		1000000, 10000000, 100000000, 1000000000, 10000000000,
		100000000000, 1000000000000, 10000000000000, 100000000000000,
		1000000000000000, 10000000000000000, 100000000000000000,
		1000000000000000000, 10000000000000000000u };
	bool neg = at < last && *at == '-';
	const char *first = at + neg;
	const char *p = first;
	uint64_t value = 0; /* the digits from first to p, below 10^19 */
	for (int32_t k = 8; k == 8; p += k) {
		if (p >= last)
			return nullptr;
		uint64_t w = load8(p);
		uint64_t odd = nondigits(w);
		/*
		 * A first word of one or two digits, then not a digit, has
		 * its value at once, with no count of its digits and no
		 * overflow test: less CPU time where nearly all numbers are
		 * that short, a little more where most are longer.
		 * twodigits, whose shift waits on the count, costs more here.
		 */
		if (p == first && (odd & 0x808080) != 0 && (odd & 0x80) == 0) {
			uint64_t d = w - 0x30 * 0x0101010101010101;
			k = (odd & 0x8000) != 0 ? 1 : 2;
			value = k == 1 ? d & 0xff
				       : (d & 0xff) * 10 + ((d >> 8) & 0xff);
			continue;
		}
		k = std::countr_zero(odd) / 8;
		if (k == 0)
			break;
		/* From 10^(19 - k) on, value * 10^k is beyond any int64_t. */
		if (value >= tens[19 - k])
			return nullptr;
		if (k <= 2) {
			value = value * tens[k] + twodigits(w, k);
			continue;
		}
		value = value * tens[k] + eightdigits(w, k);
	}
	if (p == first || p >= last || !space(*p)
	    || value > static_cast<uint64_t>(INT64_MAX) + neg)
		return nullptr;
	*v = static_cast<int64_t>(neg ? 0 - value : value);
	return p;
}

/* Whether readnum takes a number: in lo to hi, or a 0 that ends the run. */
static bool
inrange(int64_t value, int64_t lo, int64_t hi)
{
	return (value >= lo && value <= hi) || (takezero && value == 0);
}

/*
 * Read the next word into *v if it is a number that inrange takes: an
 * optional sign and decimal digits, the whole word, leading zeros not octal.
 * Returns number, atend (no word before the end), text, outofrange or
 * readerror; where is the word's line.  A number of any length reads, as
 * leading zeros past shown are not kept; a word cut short by a failed read
 * is never taken.
 */
[[gnu::flatten]] static int
readnum(int64_t lo, int64_t hi, int64_t *v)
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
		int64_t value;
		const char *end = convert(at, &value);
		if (end != nullptr && inrange(value, lo, hi)) {
			line = lines;
			where = line;
			next = end;
			*v = value;
			return number;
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
	if (c == '+' || c == '-') {
		w[len++] = static_cast<char>(c);
		c = get();
	}
	int32_t start = len;
	for (; c == '0'; c = get())
		if (len <= shown)
			w[len++] = '0';
	int32_t sig = len; /* where the significant digits begin */
	/* A word that fills w has more digits than any number in range. */
	for (; digit(c); c = get()) {
		w[len] = static_cast<char>(c);
		len += len < wordcap;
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
	if (whole && len > start) {
		int64_t value = 0;
		auto [end, ec] = std::from_chars(
		    w + start - (w[0] == '-'), w + len, value);
		if (len < wordcap && ec == std::errc()
		    && inrange(value, lo, hi)) {
			*v = value;
			return number;
		}
	}
	std::memcpy(word, w, static_cast<size_t>(len));
	wordlen = len;
	if (!whole || len == start)
		return text;
	/* The message shows the number from its first significant digit. */
	sig -= sig == len;
	std::memmove(word + start, word + sig, static_cast<size_t>(len - sig));
	wordlen = len - (sig - start);
	return outofrange;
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

/*
 * What readnum met where the number role, in lo to hi, should be.  Where lo
 * is only the least 32-bit value and hi the program's own limit, a number
 * past hi is said to be above it.
 */
static int
badnum(int r, const char *role, int64_t lo, int64_t hi)
{
	if (r == readerror)
		return flushed() ? cannot("read input", readerr)
				 : cannot("write output", errno);
	if (r == atend)
		return bad("input ends before %s", role);
	if (r == text)
		return bad(
		    "%s \"%s\" is not a number", role, show(word, wordlen));
	if (lo == INT32_MIN && hi != INT32_MAX && word[0] != '-')
		return bad(
		    "%s %s is above %" PRId64, role, show(word, wordlen), hi);
	return bad("%s %s is outside %" PRId64 " to %" PRId64, role,
	    show(word, wordlen), lo, hi);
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
	/* Indexed [kind][bin], the transpose of the input's order. */
	uint32_t cnt[kinds][bins];
	char out[24]; /* a name, a blank and a cost below 2^36 */
	static_assert(sizeof out >= sizeof "BCG 68719476736");
	int64_t v;
	int r;

	if ((r = arguments(argc, argv)) >= 0)
		return r;
	for (;;) {
		/*
		 * Count k of a case, from 0, is kind k mod 3 in bin k div 3:
		 * the input comes bin by bin.  Each is read as a signed 32-bit
		 * number and used as its unsigned pattern: -m stands for
		 * 2^32 - m.  Where the first count would be, text or the end
		 * of input ends the run.
		 */
		r = readnum(INT32_MIN, INT32_MAX, &v);
		if (ends(r))
			break;
		int64_t online = line; /* the line that the next number is on */
		char role[32];
		for (int32_t k = 0; k < kinds * bins; k++) {
			if (k > 0)
				r = readnum(INT32_MIN, INT32_MAX, &v);
			bool early = lined && line != online;
			if (r != number || early) {
				std::snprintf(role, sizeof role,
				    "count %d of %d", k + 1, kinds * bins);
				if (early)
					return cut(online, role);
				return badnum(r, role, INT32_MIN, INT32_MAX);
			}
			cnt[k % kinds][k / kinds] = static_cast<uint32_t>(v);
		}
		if (lined
		    && !lineends("count %d of %d", kinds * bins, kinds * bins))
			return 1;

		/*
		 * Nine counts below 2^32 add to less than 2^36, so every sum
		 * and difference below is exact in double precision.
		 */
		double total = 0;
		for (int32_t j = 0; j < kinds; j++)
			for (int32_t b = 0; b < bins; b++)
				total += static_cast<double>(cnt[j][b]);
		/* No assignment costs more than the total. */
		double best = total;
		int32_t besti = 0;
		for (int32_t i = 0; i < assignments; i++) {
			double cost = total;
			for (int32_t j = 0; j < kinds; j++)
				cost -= static_cast<double>(cnt[j][pos[i][j]]);
			/*
			 * A select, not a branch, which random counts would
			 * mispredict: strictly less, so the first of equal
			 * costs stays.
			 */
			bool lt = cost < best;
			besti += static_cast<int32_t>(lt) * (i - besti);
			best = lt ? cost : best;
		}

		/*
		 * The three letters of the name, a blank and the cost.  The
		 * cost is a whole number from 0 to below 2^36, held exactly, so
		 * its digits as an integer are what "%.0f" writes.
		 */
		std::memcpy(out, tp[besti], 3);
		out[3] = ' ';
		char *at = std::to_chars(
		    out + 4, out + sizeof out, static_cast<uint64_t>(best))
			       .ptr;
		*at++ = '\n';
		if (!put(out, at))
			return cannot("write output", errno);
	}
	return finish(r);
}
