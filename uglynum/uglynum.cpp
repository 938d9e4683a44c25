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
 * The arguments: none, or a lone "--", asks for the run; --help and
 * --version are answered at once.  Returns the exit status, or -1 to run.
 */
static int
arguments(int argc, char **argv)
{
	char reply[256];
	int len;

	if (argc <= 1 || (argc == 2 && std::strcmp(argv[1], "--") == 0))
		return -1;
	if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
		len = std::snprintf(reply, sizeof reply,
		    "usage: %s\n%s - %s\n"
		    "See the manual page %s(1).\n",
		    progname, progname, purpose, progname);
	else if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
		len = std::snprintf(reply, sizeof reply, "%s (numfilters) %s\n",
		    progname, NUMFILTERS_VERSION);
	else {
		say("usage: %s\n", progname);
		return 2;
	}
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
