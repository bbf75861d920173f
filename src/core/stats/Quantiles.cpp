#include "core/stats/Quantiles.h"

#include <algorithm>

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return Quantile(values, 0.5);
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
