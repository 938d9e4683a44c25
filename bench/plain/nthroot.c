/*
 * nthroot, plain: per pair n and p, the n-th root of p through logarithms,
 * rounded to a whole number, read with scanf and written with printf.  The
 * benchmark's baseline; it stops at the end of input and at the first read
 * that fails.
 */

#include <math.h>
#include <stdio.h>

int
main(void)
{
	double n, p;

	while (scanf("%lf%lf", &n, &p) == 2)
		printf("%.0lf\n", exp(log(p) / n));
	return 0;
}
