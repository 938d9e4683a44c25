/*
 * factexp, plain: the exponent of every prime in n!, fifteen three-character
 * columns to a line, read with scanf and written with printf.  The
 * benchmark's baseline; it stops at the end of input, at the first read that
 * fails, at 0 and at n above N_HI (bench/run gives it), past which its
 * table of primes may not reach.
 */

#include <stdint.h>
#include <stdio.h>

static const int32_t a[30] = { 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41,
	43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101 };
static int32_t pos, t;

static void
print(int32_t v)
{
	if (t) {
		t = 0;
		printf("\n      %3d", v);
		return;
	}
	printf("%3d", v);
	if (++pos == 15) {
		pos = 0;
		t = 1;
	}
}

int
main(void)
{
	int32_t n;

	while (scanf("%d", &n) == 1 && n != 0) {
		if (n > N_HI)
			return 0;
		pos = 0;
		t = 0;
		printf("%3d! =", n);
		for (int32_t i = 0; a[i] <= n; i++) {
			int32_t p = a[i], e = 0;
			for (int32_t power = p; power <= n; power *= p)
				e += n / power;
			print(e);
		}
		printf("\n");
	}
	return 0;
}
