/*
 * cyclelen, plain: per pair of bounds, the pair as read and the longest
 * 3n+1 cycle length over the range between them, in 32-bit unsigned
 * arithmetic, read with scanf and written with printf.  The benchmark's
 * baseline; it stops at the end of input and at the first read that fails.
 */

#include <stdint.h>
#include <stdio.h>

static int32_t
alg(uint32_t a)
{
	int32_t len = 1;
	while (a != 1) {
		a = a & 1 ? 3 * a + 1 : a >> 1;
		len++;
	}
	return len;
}

int
main(void)
{
	int32_t i, j;

	while (scanf("%d %d", &i, &j) == 2) {
		int32_t max = 0;
		printf("%d %d", i, j);
		if (i > j) {
			int32_t swap = i;
			i = j;
			j = swap;
		}
		for (int32_t k = i; k <= j; k++) {
			int32_t len = alg((uint32_t)k);
			if (len > max)
				max = len;
		}
		printf(" %d\n", max);
	}
	return 0;
}
