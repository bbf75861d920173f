#pragma once

// How much wider a 95 % bootstrap interval must be made when it rests on few units (sittings, or runs): the
// bootstrap takes the units' spread as known, while from n units it is itself uncertain and biased low. The
// factor is Student's t quantile for n - 1 degrees of freedom over the normal one, times sqrt(n / (n - 1)); it
// falls towards 1 as units grow (the expanded percentile interval). Under two units it is 1: such a side has no spread to widen.
double FewUnitsWidening(int units);
