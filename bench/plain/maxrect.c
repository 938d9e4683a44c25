/*
 * maxrect, plain: the largest sum of any sub-rectangle of each square
 * matrix, by running row sums and an exhaustive search, read with scanf and
 * written with printf.  The benchmark's baseline; it stops at the end of
 * input, at the first read that fails and at a size that does not fit its
 * table, SIZE_HI (bench/run gives it).
 */

#include <stdint.h>
#include <stdio.h>

static int32_t mat[SIZE_HI + 1][SIZE_HI + 1];

int
main(void)
{
	int32_t n;

	while (scanf("%d", &n) == 1) {
		if (n > SIZE_HI)
			return 0;
		for (int32_t r = 1; r <= n; r++)
			for (int32_t j = 1; j <= n; j++) {
				if (scanf("%d", &mat[r][j]) != 1)
					return 0;
				mat[r][j] += mat[r][j - 1];
			}
		int32_t best = mat[1][1];
		for (int32_t r = 1; r <= n; r++)
			for (int32_t i = 0; i < n; i++)
				for (int32_t j = i + 1; j <= n; j++) {
					int32_t sum = 0;
					for (int32_t k = r; k <= n; k++) {
						sum += mat[k][j] - mat[k][i];
						if (best < sum)
							best = sum;
					}
				}
		printf("%d\n", best);
	}
	return 0;
}
