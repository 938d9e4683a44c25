/*
 * Holds nthroot's decimal() to Python's reading of each word.  extracted.h,
 * written by conversion.py, holds decimal() twice, as decimal_built() on the
 * route the library at hand takes and as decimal_strtod() on strtod's, and
 * BUILT, the name of the first route.
 */

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "extracted.h"

/*
 * Each line: what the word is (number, range or none), the bytes of it that
 * a number takes, the bytes that strtod's copy would hold, the bits of its
 * double and the word in hexadecimal.  The word is put in an array of its
 * own size, so that a read past its end is a report.
 */
int
main(int argc, char **argv)
{
	static char line[40000];
	FILE *f = std::fopen(argv[argc - 1], "r");
	long passed = 0, failed = 0;
	char kind[8];
	long used, run;
	unsigned long long bits;
	int at;
	std::printf("the library's route: %s\n", BUILT);
	while (std::fgets(line, sizeof line, f) != nullptr) {
		if (std::sscanf(line, "%7s %ld %ld %llx %n", kind, &used, &run,
			&bits, &at)
		    != 4) {
			failed++;
			break;
		}
		size_t len = std::strlen(line + at) / 2;
		char *word = new char[len];
		auto hex
		    = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
		for (size_t k = 0; k < len; k++)
			word[k] = static_cast<char>(hex(line[at + 2 * k]) * 16
			    + hex(line[at + 2 * k + 1]));
		bool ok = true;
		for (int route = 0; route < 2; route++) {
			const char *name = route == 0 ? BUILT : "strtod";
			double v = -7.5;
			auto [p, ec] = route == 0
			    ? decimal_built(word, word + len, &v)
			    : decimal_strtod(word, word + len, &v);
			bool good;
			if (std::strcmp(kind, "none") == 0)
				good = ec == std::errc::invalid_argument
				    && p == word;
			else if (std::strcmp(kind, "range") == 0)
				good = ec == std::errc::result_out_of_range
				    && p == word + used && v == -7.5;
			else
				good = ec == std::errc() && p == word + used
				    && std::bit_cast<uint64_t>(v) == bits;
			/* strtod's copy cannot hold a longer run. */
			if (std::strcmp(name, "strtod") == 0
			    && run > static_cast<long>(numlen))
				good = ec == std::errc::invalid_argument
				    && p == word;
			if (!good && ok)
				std::printf(
				    "FAIL \"%.*s\" by %s: want %s of %ld bytes "
				    "%a, got %d after %ld bytes, %a\n",
				    static_cast<int>(len > 60 ? 60 : len), word,
				    name, kind, used,
				    std::bit_cast<double>(bits),
				    static_cast<int>(ec),
				    static_cast<long>(p - word), v);
			ok = ok && good;
		}
		ok ? passed++ : failed++;
		delete[] word;
	}
	std::printf("%ld passed, %ld failed\n", passed, failed);
	return failed != 0 || passed == 0;
}
