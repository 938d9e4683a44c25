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

/* The input characters that a message quotes before it ends in "...". */
constexpr int showmax = 20;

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
enum { COUNT, END, NOTNUM, RANGE };

/*
 * Reads one 32-bit signed decimal into *v as its unsigned pattern, the way
 * "%d" would: white space, an optional sign, digits, and the first other
 * character pushed back.  The first showmax characters of what it met go
 * to shown for a message, bytes that are not printable as octal escapes;
 * an over-long number is read to its end but never stored.
 */
static int
readcount(uint32_t *v, char *shown)
{
	int c = getchar_unlocked();
	while (c == ' ' || (c >= '\t' && c <= '\r'))
		c = getchar_unlocked();
	if (c == EOF)
		return END;

	int kept = 0;
	char *out = shown;
	bool more = false;
	bool neg = c == '-';
	bool digits = false;
	/* Held at 2^31 + 1 once past the range, so it cannot overflow. */
	uint64_t mag = 0;
	if (c == '-' || c == '+') {
		*out++ = static_cast<char>(c);
		kept++;
		c = getchar_unlocked();
	}
	for (; c >= '0' && c <= '9'; c = getchar_unlocked()) {
		digits = true;
		if (kept < showmax) {
			*out++ = static_cast<char>(c);
			kept++;
		} else
			more = true;
		mag = mag * 10 + static_cast<uint64_t>(c - '0');
		if (mag > 0x80000000u)
			mag = 0x80000001u;
	}
	if (!digits) {
		/* Quote the rest of the word that stands where a count should.
		 */
		for (; c != EOF && c != ' ' && (c < '\t' || c > '\r');
		     c = getchar_unlocked()) {
			if (kept == showmax) {
				more = true;
				break;
			}
			if (c >= ' ' && c <= '~' && c != '\\')
				*out++ = static_cast<char>(c);
			else
				out += std::snprintf(
				    out, 5, "\\%03o", static_cast<unsigned>(c));
			kept++;
		}
	} else if (c != EOF)
		std::ungetc(c, stdin);
	std::strcpy(out, more ? "..." : "");
	if (!digits)
		return NOTNUM;
	if (mag > (neg ? 0x80000000u : 0x7fffffffu))
		return RANGE;
	/* C++20 defines unsigned wrap-around: -m is 2^32 - m. */
	uint32_t m = static_cast<uint32_t>(mag);
	*v = neg ? 0u - m : m;
	return COUNT;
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
	/* One quoted input character takes at most four bytes. */
	char shown[showmax * 4 + sizeof "..."];
	long ncase = 0;
	int k = 0;
	int got = COUNT;
	for (;;) {
		ncase++;
		for (k = 0; k < kinds * bins; k++) {
			got = readcount(&cnt[k % kinds][k / kinds], shown);
			if (got != COUNT || std::ferror(stdin))
				break;
		}
		if (k < kinds * bins || std::ferror(stdin))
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
		if (std::printf("%s %.0f\n", tp[besti], best) < 0) {
			std::fprintf(stderr,
			    "binsort: cannot write output: %s\n",
			    std::strerror(errno));
			return 1;
		}
	}

	int readerr = std::ferror(stdin) ? errno : 0;
	if (std::fflush(stdout) != 0) {
		std::fprintf(stderr, "binsort: cannot write output: %s\n",
		    std::strerror(errno));
		return 1;
	}
	if (readerr != 0) {
		std::fprintf(stderr, "binsort: cannot read input: %s\n",
		    std::strerror(readerr));
		return 1;
	}
	if (got == RANGE) {
		std::fprintf(stderr,
		    "binsort: count %s is outside -2147483648 to 2147483647\n",
		    shown);
		return 1;
	}
	/* A case ends normally only where it would begin. */
	if (k == 0)
		return 0;
	if (got == NOTNUM)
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
