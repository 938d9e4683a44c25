/*
 * A library that tests/interposed.py preloads into a program to give its
 * input and output layer the system calls' rarer answers, which a program
 * that installs no signal handler never meets otherwise:
 *
 *   SUITE_EINTR       a list of read, write1, write2 and poll: the first
 *                     read(2) of standard input, write(2) to standard output
 *                     or error, or poll(2) fails with EINTR, doing nothing
 *   SUITE_READ_MAX    each read of standard input asks for at most this many
 *                     bytes, so a byte-order mark or a word comes in pieces
 *   SUITE_READ_EIO    the read of standard input with this number (from 1)
 *                     fails with EIO, once; the reads after it go on
 *   SUITE_WRITE_EIO   the write to standard output with this number (from 1)
 *                     fails with EIO, once
 *   SUITE_POLL_ENOMEM the first poll(2) fails with ENOMEM, doing nothing
 *   SUITE_LSEEK_ERRNO every lseek(2) of standard input fails with this
 *                     errno (a number, as the target numbers it), doing
 *                     nothing
 *   SUITE_INTERPOSE_LOG  the file that each such change is noted in, one
 *                     line each, so that a test knows that it took effect
 *
 * Only the calls that the program itself makes are changed: the C library
 * makes its own through internal entry points that no library can take.
 */

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using read_call = ssize_t (*)(int, void *, size_t);
using write_call = ssize_t (*)(int, const void *, size_t);
using poll_call = int (*)(pollfd *, nfds_t, int);
using lseek_call = off_t (*)(int, off_t, int);
using lseek64_call = off64_t (*)(int, off64_t, int);

/* The calls that would have been made without this library. */
template <typename T>
T
real(const char *name)
{
	return reinterpret_cast<T>(dlsym(RTLD_NEXT, name));
}

/* Note what was changed in the log, if there is one. */
void
note(const char *what)
{
	const char *path = std::getenv("SUITE_INTERPOSE_LOG");
	if (path == nullptr)
		return;
	int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
	if (fd < 0)
		return;
	static write_call out = real<write_call>("write");
	out(fd, what, std::strlen(what));
	out(fd, "\n", 1);
	close(fd);
}

/*
 * Whether this call is the first of its kind and SUITE_EINTR names it: if
 * so it is to fail with EINTR, and that is noted.
 */
bool
interrupted(const char *kind, bool *done)
{
	const char *list = std::getenv("SUITE_EINTR");
	if (*done || list == nullptr)
		return false;
	size_t len = std::strlen(kind);
	for (const char *at = list; (at = std::strstr(at, kind)) != nullptr;
	     at += len) {
		bool starts = at == list || at[-1] == ',';
		bool ends = at[len] == '\0' || at[len] == ',';
		if (starts && ends) {
			*done = true;
			note(kind);
			errno = EINTR;
			return true;
		}
	}
	return false;
}

/*
 * Whether an lseek of fd is to fail, as SUITE_LSEEK_ERRNO says: if so errno
 * is set and that is noted.
 */
bool
unseekable(int fd)
{
	const char *code = std::getenv("SUITE_LSEEK_ERRNO");
	if (fd != 0 || code == nullptr)
		return false;
	note("lseek failed");
	errno = static_cast<int>(std::strtol(code, nullptr, 10));
	return true;
}

} // namespace

extern "C" ssize_t
read(int fd, void *buf, size_t count)
{
	static read_call call = real<read_call>("read");
	static bool done;
	if (fd != 0)
		return call(fd, buf, count);
	if (interrupted("read", &done))
		return -1;
	static unsigned long reads;
	const char *eio = std::getenv("SUITE_READ_EIO");
	if (eio != nullptr && ++reads == std::strtoul(eio, nullptr, 10)) {
		note("read failed");
		errno = EIO;
		return -1;
	}
	static bool cut;
	const char *max = std::getenv("SUITE_READ_MAX");
	if (max != nullptr) {
		size_t most = std::strtoul(max, nullptr, 10);
		if (most > 0 && count > most) {
			count = most;
			if (!cut)
				note("read cut");
			cut = true;
		}
	}
	return call(fd, buf, count);
}

extern "C" ssize_t
write(int fd, const void *buf, size_t count)
{
	static write_call call = real<write_call>("write");
	static bool done[3];
	if ((fd == 1 && interrupted("write1", &done[1]))
	    || (fd == 2 && interrupted("write2", &done[2])))
		return -1;
	static unsigned long writes;
	const char *eio = std::getenv("SUITE_WRITE_EIO");
	if (fd == 1 && eio != nullptr
	    && ++writes == std::strtoul(eio, nullptr, 10)) {
		note("write failed");
		errno = EIO;
		return -1;
	}
	return call(fd, buf, count);
}

extern "C" int
poll(pollfd *fds, nfds_t nfds, int timeout)
{
	static poll_call call = real<poll_call>("poll");
	static bool done;
	if (interrupted("poll", &done))
		return -1;
	static bool failed;
	if (!failed && std::getenv("SUITE_POLL_ENOMEM") != nullptr) {
		failed = true;
		note("poll failed");
		errno = ENOMEM;
		return -1;
	}
	return call(fds, nfds, timeout);
}

/* A program built with 64-bit offsets on a 32-bit system calls lseek64. */
extern "C" off_t
lseek(int fd, off_t offset, int whence)
{
	static lseek_call call = real<lseek_call>("lseek");
	return unseekable(fd) ? -1 : call(fd, offset, whence);
}

extern "C" off64_t
lseek64(int fd, off64_t offset, int whence)
{
	static lseek64_call call = real<lseek64_call>("lseek64");
	return unseekable(fd) ? -1 : call(fd, offset, whence);
}
