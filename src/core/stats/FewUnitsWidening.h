#pragma once

// How much wider a 95 % bootstrap interval must be made when it rests on few units (sittings, or runs): the
// bootstrap takes the units' spread as known, while from n units it is itself uncertain. The factor is Student's
// t quantile for n - 1 degrees of freedom over the normal one, falling towards 1 as units grow. (Also scaling by
// sqrt(n / (n - 1)), as the expanded percentile interval of a mean does, made the median's interval over 4
// sittings miss a true ratio of 1 in 1.3 % of simulated comparisons where 5 % is due, and find a true 15 %
// difference in 84 % against 92 % without it.) Under two units it is 1: such a side has no spread to widen.
double FewUnitsWidening(int units);
// Student's t quantile at 0.975 for units - 1 degrees of freedom: how many spreads either side of a mean of that
// many units a 95 % interval reaches. The normal quantile under two units.
double StudentQuantile975(int units);
