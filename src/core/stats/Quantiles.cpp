#include "core/stats/Quantiles.h"

#include <algorithm>

// The middle values picked in place rather than sorted: the Machines window takes a median of every machine's
// every test. The two middle ones are interpolated as Quantile does, to the same bit.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto upper = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), upper, values.end());
    if (values.size() % 2 == 1) return *upper;
    const double lower = *std::max_element(values.begin(), upper);
    return lower + (*upper - lower) * 0.5;
}

double Quantile(const std::vector<double>& sorted, double fraction) {
    const double place = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (place - static_cast<double>(below));
}

BoxFigure BoxOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    return {static_cast<int>(values.size()), Quantile(values, 0.5), Quantile(values, 0.25),
            Quantile(values, 0.75),          values.front(),        values.back()};
}
