/*
 * platform: what the target's own C library makes of a root, for the answers
 * of nthroot's tests that are the platform's and not the program's: the sign
 * of a not-a-number, the last digit of a root that log and exp may round
 * either way.  Built for the target with the programs and run as they are,
 * under the same wrapper.
 * usage: platform N P [N P]...
 * For each pair writes exp(log(P) / N) with printf's "%.0f\n", N and P read
 * by strtod, so that no compiler can fold the calls at build time.
 */

#include <cmath>
#include <cstdio>
#include <cstdlib>

int
main(int argc, char **argv)
{
	if (argc < 3 || argc % 2 != 1) {
		std::fprintf(stderr, "usage: platform N P [N P]...\n");
		return 2;
	}
	for (int i = 1; i + 1 < argc; i += 2) {
		double n = std::strtod(argv[i], nullptr);
		double p = std::strtod(argv[i + 1], nullptr);
		std::printf("%.0f\n", std::exp(std::log(p) / n));
	}
	return std::fflush(stdout) == 0 ? 0 : 1;
}
