/*
 * uglynum: write the 1500th ugly number.
 *
 * An ugly number is a positive integer with no prime factor other than
 * 2, 3 and 5, counted in increasing order from 1.  The answer is fixed,
 * so the program writes one precomputed line of 38 bytes and flushes it;
 * standard input is never read.  Exit status 0, 1 if the line cannot be
 * written, 2 on an argument but --help, --version or a lone --.
 */

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

/* The name that messages begin with, and what --help says it answers. */
constexpr char progname[] = "uglynum";
constexpr char purpose[] = "1500th number with no prime factor but 2, 3 and 5";

/* 859963392 = 2^17 * 3^8. */
static const char answer[] = "The 1500'th ugly number is 859963392.\n";

/* The output layer, the same text as in the programs that read input. */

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
 * Refuse the arguments from arg on: say why, then the usage line; status 2.
 * arg is the one that cannot stand where it does, or a lone "--", after
 * which the next, after, is an operand, as is any argument that does not
 * begin with "-", and "-" alone.
 */
static int
refuse(const char *arg, const char *after)
{
	const char *what = "unknown option ", *why = "";
	bool lone = std::strcmp(arg, "--") == 0;

	arg = lone ? after : arg;
	if (lone || arg[0] != '-' || arg[1] == '\0') {
		what = "unexpected argument ";
		why = ": it takes no arguments";
	} else if (std::strcmp(arg, "--help") == 0
	    || std::strcmp(arg, "--version") == 0) {
		what = "option ";
		why = " must be the only argument";
	}
	int32_t len = 0;
	while (len <= shown && arg[len] != '\0')
		len++;
	say("%s: %s\"%s\"%s\n"
	    "usage: %s [--]\n",
	    progname, what, show(arg, len), why, progname);
	return 2;
}

/*
 * The arguments: none, or a lone "--", asks for the run; --help and
 * --version are answered at once.  Returns the exit status, or -1 to run.
 */
static int
arguments(int argc, char **argv)
{
	/* Room for --help, and for the version whatever its length. */
	char reply[256 + sizeof NUMFILTERS_VERSION];
	int len;

	static_assert(
	    3 * sizeof progname + sizeof purpose + 64 <= sizeof reply);
	if (argc <= 1 || (argc == 2 && std::strcmp(argv[1], "--") == 0))
		return -1;
	if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
		len = std::snprintf(reply, sizeof reply,
		    "usage: %s [--]\n%s - %s\n"
		    "See the manual page %s(1).\n",
		    progname, progname, purpose, progname);
	else if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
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
	static_assert(sizeof answer - 1 <= outsize);
	int r = arguments(argc, argv);
	if (r >= 0)
		return r;
	return put(answer, answer + sizeof answer - 1) && flushed()
	    ? 0
	    : cannot("write output", errno);
}
