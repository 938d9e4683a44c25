/*
 * Holds nthroot's rounded() to snprintf's "%.0f".  extracted.h, written by
 * conversion.py, holds rounded() as it stands in nthroot.cpp.
 */

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "extracted.h"

// The fixed start makes each run draw the same values, so a failure can be repeated.
static uint64_t seed = 1;

static uint64_t
next64()
{
	uint64_t z = (seed += 0x9e3779b97f4a7c15);
	z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
	z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
	return z ^ (z >> 31);
}

static long passed, failed;

static void
check(double r)
{
	// The sign must survive rounding to zero: -0.25 gives "-0".
	for (double x : { r, -r }) {
		// The largest double has 309 digits, which with a sign and the terminator makes 311 bytes.
		char want[400], got[400];
		std::snprintf(want, sizeof want, "%.0f", x);
		*rounded(got, got + sizeof got, x) = '\0';
		if (std::strcmp(want, got) == 0) {
			passed++;
			continue;
		}
		if (failed++ < 5)
			std::printf("FAIL %a: want %s, got %s\n", x, want, got);
	}
}

int
main()
{
	const double nan = std::bit_cast<double>(0x7ff8000000000000ull);
	// Ties go to even, so 0.5 gives 0 while 1.5 and 2.5 both give 2; from 2^52 up a double has no
	// fraction left to round.
	for (double r : { 0.0, 0.5, 1.5, 2.5, 0.49999999999999994, 0x1p52 - 1.5,
		 0x1p52 - 0.5, 0x1p52 - 0.25, 0x1p52, 0x1p52 + 1, 0x1p53 - 1,
		 0x1p53, 0x1p53 + 2, 0x1p63, 0x1p64, 1e300,
		 0x1.fffffffffffffp1023, 0x1p-1074, HUGE_VAL, nan,
		 std::bit_cast<double>(0x7ff0000000000001ull) })
		for (double x :
		    { r, std::nextafter(r, 0.0), std::nextafter(r, HUGE_VAL) })
			check(x);
	for (int32_t k = 0; k < 4096; k++)
		check(k + 0.5);
	for (int32_t k = 0; k < 200000; k++) {
		check(std::bit_cast<double>(next64()));
		// A 53-bit integer times 2^-110 to 2^9 stays below 2^62; raw bit patterns, spread over all
		// exponents, seldom have both an integer part and a fraction.
		check(std::ldexp(static_cast<double>(next64() >> 11),
		    static_cast<int>(next64() % 120) - 110));
	}
	std::printf("%ld passed, %ld failed\n", passed, failed);
	return failed != 0 || passed == 0;
}
