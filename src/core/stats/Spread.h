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

// The run-to-run noise of values as a fraction of their median, robust to a stray run: the median absolute
// deviation scaled to a normal distribution's standard deviation (× 1.4826), over the median. 0 for fewer
// than two values or a median of 0.
double RobustVariation(std::vector<double> values);
