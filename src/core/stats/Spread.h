#pragma once

#include <vector>

// Figures of one test over repeated runs.
struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
    double relativeDeviation = 0;  // sample standard deviation over the mean; 0 for fewer than two values
};

// The values may come in any order; none gives all zeros.
Spread SpreadOf(std::vector<double> values);
