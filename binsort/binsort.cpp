/*
 * binsort: the cheapest assignment of three kinds of item to three bins.
 *
 * Input: cases of nine counts, bin by bin and kinds B, G, C within a bin,
 * each a 32-bit signed decimal used as its unsigned 32-bit pattern.  Output
 * per case "%s %.0f\n": the assignment moving the fewest items (letter b is
 * the kind of bin b; the first alphabetically among equal costs) and that
 * number.  Exit status 0 at the end of input or text where a case would
 * begin, 1 on bad input or a failed read or write, 2 given any argument.
 */

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

constexpr int kinds = 3;
constexpr int bins = 3;
constexpr int assignments = 6;

/*
 * A message quotes at most this many bytes of a token, then "...", each byte
 * taking four characters at worst as an octal escape.
 */
constexpr int showmax = 20;
constexpr int shownsize = showmax * 4 + sizeof "...";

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

/* What one read of a count met. */
enum { number, atend, text, outside, readfail };

static bool
space(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

/*
 * Write n bytes of a token, and "..." if more followed, to out for a message
 * that quotes them in double quotes: bytes outside printable ASCII, the
 * double quote and the backslash become octal escapes, so that no control
 * byte reaches a terminal and a NUL cannot end the message early.
 */
static void
quote(const char *raw, int n, bool more, char *out)
{
	for (int i = 0; i < n; i++) {
		unsigned char c = static_cast<unsigned char>(raw[i]);
		if (c > ' ' && c < 127 && c != '"' && c != '\\')
			*out++ = static_cast<char>(c);
		else
			out += std::snprintf(
			    out, 5, "\\%03o", static_cast<unsigned>(c));
	}
	std::strcpy(out, more ? "..." : "");
}

/*
 * Read the next token, a maximal run of bytes that are not white space.  It
 * is a count only if the whole of it is an optional sign and decimal digits
 * (leading zeros not octal) within 32 signed bits; *v gets the unsigned
 * pattern.  For a message, shown gets any other token, quoted, or a number
 * out of range without its leading zeros.
 */
static int
readcount(uint32_t *v, char *shown)
{
	int c;
	do
		c = getchar_unlocked();
	while (space(c));
	if (c == EOF)
		return std::ferror(stdin) ? readfail : atend;

	/* The first bytes of the token, and its sign and significant digits. */
	char raw[showmax], sig[showmax];
	int nraw = 0, nsig = 0;
	bool rawmore = false, sigmore = false;
	bool isnum = true, digits = false, neg = false;
	/* Held at 2^31 + 1 once past the range, so it cannot overflow. */
	uint64_t mag = 0;
	for (; c != EOF && !space(c); c = getchar_unlocked()) {
		if (nraw < showmax)
			raw[nraw++] = static_cast<char>(c);
		else
			rawmore = true;
		/*
		 * Text ends the run wherever it stands, so once the message
		 * has all it shows, the rest of the word is never read.
		 */
		if (!isnum && rawmore)
			break;
		if (!isnum)
			continue;
		/* Only the first byte of a token may be its sign. */
		if (nraw == 1 && (c == '-' || c == '+')) {
			neg = c == '-';
			sig[nsig++] = static_cast<char>(c);
		} else if (c >= '0' && c <= '9') {
			digits = true;
			/* Leading zeros add nothing and are not shown. */
			if (mag == 0 && c == '0')
				continue;
			if (nsig < showmax)
				sig[nsig++] = static_cast<char>(c);
			else
				sigmore = true;
			mag = mag * 10 + static_cast<uint64_t>(c - '0');
			if (mag > 0x80000000u)
				mag = 0x80000001u;
		} else
			isnum = false;
	}
	/* A token cut short by a failed read is not taken as it stands. */
	if (c == EOF && std::ferror(stdin))
		return readfail;
	if (!isnum || !digits) {
		quote(raw, nraw, rawmore, shown);
		return text;
	}
	if (mag > (neg ? 0x80000000u : 0x7fffffffu)) {
		quote(sig, nsig, sigmore, shown);
		return outside;
	}
	/* C++20 defines unsigned wrap-around: -m is 2^32 - m. */
	uint32_t m = static_cast<uint32_t>(mag);
	*v = neg ? 0u - m : m;
	return number;
}

int
main(int argc, char **)
{
	if (argc > 1) {
		std::fputs("usage: binsort < input\n", stderr);
		return 2;
	}

	/* Indexed [kind][bin]: the input comes bin by bin, the transpose. */
	uint32_t cnt[kinds][bins];
	char shown[shownsize];
	long ncase = 0;
	int k = 0;
	int got = number;
	for (;;) {
		ncase++;
		for (k = 0; k < kinds * bins; k++) {
			got = readcount(&cnt[k % kinds][k / kinds], shown);
			if (got != number)
				break;
		}
		if (k < kinds * bins)
			break;

		/*
		 * Nine counts below 2^32 add to less than 2^36, so every sum
		 * and difference below is exact in double precision.
		 */
		double total = 0;
		for (int j = 0; j < kinds; j++)
			for (int b = 0; b < bins; b++)
				total += static_cast<double>(cnt[j][b]);
		/* No assignment costs more than the total. */
		double best = total;
		int32_t besti = 0;
		for (int32_t i = 0; i < assignments; i++) {
			double cost = total;
			for (int j = 0; j < kinds; j++)
				cost -= static_cast<double>(cnt[j][pos[i][j]]);
			if (cost < best) {
				best = cost;
				besti = i;
			}
		}
		/*
		 * A failed write drops what was buffered, so that the last
		 * flush may find nothing left to fail on: check every answer.
		 */
		if (std::printf("%s %.0f\n", tp[besti], best) < 0
		    || std::ferror(stdout))
			break;
	}

	/* Every message comes after the answers, and a failed write first. */
	int readerr = got == readfail ? errno : 0;
	if (std::ferror(stdout) || std::fflush(stdout) != 0) {
		std::fprintf(stderr, "binsort: cannot write output: %s\n",
		    std::strerror(errno));
		return 1;
	}
	if (got == readfail) {
		std::fprintf(stderr, "binsort: cannot read input: %s\n",
		    std::strerror(readerr));
		return 1;
	}
	if (got == outside) {
		std::fprintf(stderr,
		    "binsort: count %s is outside -2147483648 to 2147483647\n",
		    shown);
		return 1;
	}
	/* A case ends normally only where it would begin. */
	if (k == 0)
		return 0;
	if (got == text)
		std::fprintf(stderr,
		    "binsort: case %ld is cut short by \"%s\" after %d of 9 "
		    "counts\n",
		    ncase, shown, k);
	else
		std::fprintf(stderr,
		    "binsort: case %ld is cut short after %d of 9 counts\n",
		    ncase, k);
	return 1;
}
