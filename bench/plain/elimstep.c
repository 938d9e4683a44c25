/*
 * elimstep, plain: the smallest step of a circular elimination, item 0
 * first, that leaves item 12 for last, each step simulated in full, read
 * with scanf and written with printf.  The benchmark's baseline; it stops at
 * the end of input, at the first read that fails, at 0 and at a count
 * outside COUNT_LO to COUNT_HI (bench/run gives them), for which the
 * search would not end or not fit.
 */

#include <stdint.h>
#include <stdio.h>

/* 1 when at most one of the first len items is on, otherwise 2. */
static int32_t
count(const int32_t *item, int32_t len)
{
	int32_t on = 0;
	for (int32_t k = 0; k < len; k++)
		if (item[k] == 0 && ++on == 2)
			return 2;
	return 1;
}

int
main(void)
{
	int32_t item[COUNT_HI];
	int32_t n;

	while (scanf("%d", &n) == 1 && n != 0) {
		if (n < COUNT_LO || n > COUNT_HI)
			return 0;
		for (int32_t m = 1;; m++) {
			for (int32_t k = 0; k < COUNT_HI; k++)
				item[k] = 0;
			item[0] = 1;
			int32_t cursor = 1;
			while (count(item, n) != 1) {
				int32_t tally = 0;
				while (tally < m) {
					if (cursor == n) {
						cursor = 0;
						continue;
					}
					if (item[cursor] == 0)
						tally++;
					cursor++;
				}
				cursor--;
				item[cursor] = 1;
			}
			int32_t left = 0;
			while (item[left] != 0)
				left++;
			if (left == 12) {
				printf("%d\n", m);
				break;
			}
		}
	}
	return 0;
}
