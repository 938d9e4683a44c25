/*
 * binsort, plain: the assignment of three kinds to three bins that moves
 * the fewest items, the first alphabetically among equal costs, read with
 * scanf and written with printf.  The benchmark's baseline; it stops at the
 * end of input and at the first read that fails.
 */

#include <stdint.h>
#include <stdio.h>

/* Letter b of a name is the kind of bin b. */
static const char tp[6][4] = { "BCG", "BGC", "CBG", "CGB", "GBC", "GCB" };

/* The bin of kind j (B, G, C) under assignment i. */
static const int32_t pos[6][3] = { { 0, 2, 1 }, { 0, 1, 2 }, { 1, 2, 0 },
	{ 2, 1, 0 }, { 1, 0, 2 }, { 2, 0, 1 } };

int
main(void)
{
	uint32_t cnt[3][3]; /* [kind][bin]; the input comes bin by bin */
	int32_t first, rest[8];

	while (scanf("%d", &first) == 1) {
		if (scanf("%d%d%d%d%d%d%d%d", &rest[0], &rest[1], &rest[2],
			&rest[3], &rest[4], &rest[5], &rest[6], &rest[7])
		    != 8)
			return 0;
		cnt[0][0] = (uint32_t)first;
		for (int k = 1; k < 9; k++)
			cnt[k % 3][k / 3] = (uint32_t)rest[k - 1];
		double total = 0;
		for (int j = 0; j < 3; j++)
			for (int b = 0; b < 3; b++)
				total += cnt[j][b];
		double best = total;
		int32_t besti = 0;
		for (int32_t i = 0; i < 6; i++) {
			double c = total;
			for (int j = 0; j < 3; j++)
				c -= cnt[j][pos[i][j]];
			if (c < best) {
				best = c;
				besti = i;
			}
		}
		printf("%s %.0f\n", tp[besti], best);
	}
	return 0;
}
