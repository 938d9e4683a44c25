/*
 * minpath, plain: the cheapest left-to-right path through a matrix whose
 * rows wrap around, the smallest row sequence among equal costs, read with
 * scanf and written with printf.  The benchmark's baseline; it stops at the
 * end of input, at the first read that fails and at counts that do not fit
 * its tables.  bench/run gives the limits, ROWS_LO to ROWS_HI and
 * COLUMNS_LO to COLUMNS_HI.
 */

#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>

static int32_t
up(int32_t i, int32_t m)
{
	return i == 1 ? m : i - 1;
}

static int32_t
down(int32_t i, int32_t m)
{
	return i == m ? 1 : i + 1;
}

int
main(void)
{
	static int64_t cost[ROWS_HI + 1][COLUMNS_HI + 1],
	    nextrow[ROWS_HI + 1][COLUMNS_HI + 1];
	int32_t m, n;

	while (scanf("%d%d", &m, &n) == 2) {
		if (m < ROWS_LO || m > ROWS_HI || n < COLUMNS_LO
		    || n > COLUMNS_HI)
			return 0;
		for (int32_t i = 1; i <= m; i++)
			for (int32_t j = 1; j <= n; j++)
				if (scanf("%" SCNd64, &cost[i][j]) != 1)
					return 0;
		for (int32_t j = n - 1; j >= 1; j--)
			for (int32_t i = 1; i <= m; i++) {
				int32_t rows[3] = { up(i, m), i, down(i, m) };
				int64_t best
				    = cost[i][j] + cost[rows[0]][j + 1];
				int32_t bestrow = rows[0];
				for (int k = 1; k < 3; k++) {
					int64_t s
					    = cost[i][j] + cost[rows[k]][j + 1];
					if (s < best
					    || (s == best
						&& rows[k] < bestrow)) {
						best = s;
						bestrow = rows[k];
					}
				}
				cost[i][j] = best;
				nextrow[i][j] = bestrow;
			}
		int32_t start = 1;
		int64_t least = cost[1][1];
		for (int32_t i = 2; i <= m; i++)
			if (cost[i][1] < least) {
				start = i;
				least = cost[i][1];
			}
		printf("%d", start);
		int32_t row = start;
		for (int32_t j = 1; j < n; j++) {
			printf(" %" PRId64, nextrow[row][j]);
			row = (int32_t)nextrow[row][j];
		}
		printf("\n");
		fflush(stdout);
		printf("%" PRId64 "\n", least);
		fflush(stdout);
	}
	return 0;
}
