/*
 * Counts stray values by their distance from the median, measured in median absolute deviations,
 * so that the strays themselves hardly shift the yardstick.
 */
#include "core/stats/Outliers.h"

#include "core/stats/Quantiles.h"

#include <cmath>

namespace {

constexpr double NormalConsistency = 0.6745;
constexpr double OutlierScore = 3.5;

}  // namespace

int OutlierCount(const std::vector<double>& values) {
    const double median = Median(values);
    std::vector<double> deviations;
    deviations.reserve(values.size());
    for (double value : values) deviations.push_back(std::abs(value - median));
    // For 10, 11, 12, 13, 30 the median is 12 and the deviation 1, so 30 scores 0.6745 × 18 = 12.1
    // and is the one outlier.
    const double mad = Median(deviations);
    if (mad <= 0) return 0;
    int outliers = 0;
    for (double deviation : deviations)
        if (NormalConsistency * deviation / mad > OutlierScore) ++outliers;
    return outliers;
}
