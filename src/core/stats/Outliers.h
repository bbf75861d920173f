#pragma once

#include <vector>

// The values whose modified Z-score (0.6745 × distance from the median / median absolute deviation)
// exceeds 3.5. None where the deviation is 0: at least half the values are then equal, and the others
// cannot be judged against a spread of nothing.
int OutlierCount(const std::vector<double>& values);
