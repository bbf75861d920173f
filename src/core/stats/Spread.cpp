/*
 * Measures how far repeated values scatter, once by the standard deviation and once by the median
 * absolute deviation, which a single stray value hardly moves.
 */
#include "core/stats/Spread.h"

#include "core/stats/Quantiles.h"

#include <algorithm>
#include <cmath>
#include <numeric>

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    Spread spread;
    spread.median = Quantile(values, 0.5);
    spread.min = values.front();
    spread.max = values.back();
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(n);
    // One value has no sample deviation (n - 1 would be 0) and a mean of 0 cannot be divided by;
    // relativeDeviation then stays 0.
    if (n < 2 || mean == 0) return spread;
    double squares = 0;
    for (double value : values) squares += (value - mean) * (value - mean);
    spread.relativeDeviation = std::sqrt(squares / static_cast<double>(n - 1)) / mean;
    return spread;
}

double RobustVariation(std::vector<double> values) {
    constexpr double NormalScale = 1.4826;
    // For 9, 10, 11, 12, 50 the median is 11 and the median distance from it 1, giving 1.4826 / 11
    // = 0.135 despite the 50.
    const double median = Median(values);
    if (values.size() < 2 || median == 0) return 0;
    for (double& value : values) value = std::abs(value - median);
    return NormalScale * Median(std::move(values)) / std::abs(median);
}
