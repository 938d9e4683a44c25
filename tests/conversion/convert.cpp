/*
 * Holds an integer reader's convert() to std::from_chars.  extracted.h,
 * written by conversion.py, holds the reader's input buffer and convert()
 * with the functions it calls, as they stand in NAME.cpp.
 */

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "extracted.h"

/*
 * Each text is cut at the bytes near its ends and put at the end of a
 * block, the full one and one that ends in the middle of the buffer, with
 * stale bytes after it that continue a number, or end it.  The file holds
 * each text after its length in four bytes, the most significant first,
 * on a machine of either byte order.
 */
int
main(int argc, char **argv)
{
	static char text[8192];
	FILE *f = std::fopen(argv[argc - 1], "rb");
	if (f == nullptr) {
		std::printf("FAIL cannot open %s\n", argv[argc - 1]);
		return 1;
	}
	long passed = 0, failed = 0;
	unsigned char len[4];
	size_t got;
	while ((got = std::fread(len, 1, 4, f)) == 4) {
		uint32_t n = uint32_t { len[0] } << 24
		    | uint32_t { len[1] } << 16 | uint32_t { len[2] } << 8
		    | uint32_t { len[3] };
		if (n > sizeof text || std::fread(text, 1, n, f) != n) {
			std::printf("FAIL text %ld: %u bytes, beyond the "
				    "buffer or the file\n",
			    passed + failed, n);
			return 1;
		}
		bool ok = true;
		for (uint32_t cut = 0; cut <= n; cut++) {
			if (cut > 30 && cut + 12 < n)
				continue;
			for (size_t end : { blocksize, blocksize / 2 + 3 })
				for (char stale : { '9', '0', ' ' }) {
					std::memset(inbuf + end, stale,
					    std::min<size_t>(
						16, sizeof inbuf - end));
					char *at = inbuf + end - cut;
					std::memcpy(at, text, cut);
					last = inbuf + end;
					int64_t want = 0, got = 0;
					auto [e, ec]
					    = std::from_chars(at, last, want);
					bool taken = ec == std::errc()
					    && e < last && space(*e);
					const char *g = convert(at, &got);
					if (g == (taken ? e : nullptr)
					    && (!taken || got == want))
						continue;
					if (ok)
						std::printf(
						    "FAIL \"%.*s\" cut at %u, "
						    "block of %zu, stale '%c': "
						    "want %s %lld, got %s "
						    "%lld\n",
						    static_cast<int>(
							cut > 60 ? 60 : cut),
						    text, cut, end, stale,
						    taken ? "number" : "none",
						    static_cast<long long>(
							want),
						    g ? "number" : "none",
						    static_cast<long long>(
							got));
					ok = false;
				}
		}
		ok ? passed++ : failed++;
	}
	if (got != 0 || std::ferror(f)) {
		std::printf("FAIL the file ends inside a length\n");
		return 1;
	}
	std::printf("%ld passed, %ld failed\n", passed, failed);
	return failed != 0 || passed == 0;
}
