/*
 * Sums up the copy scaling of several runs as medians and a range, from the runs that have both
 * copies and a ratio.
 */
#include "core/stats/ScalingFigure.h"

#include "core/stats/Quantiles.h"

#include <algorithm>

std::optional<ScalingFigure> ScalingOf(const std::vector<CopyScaling>& scalings) {
    std::vector<double> ratios;
    std::vector<double> efficiencies;
    for (const CopyScaling& scaling : scalings)
        if (scaling.copies > 0 && scaling.ratio > 0) {
            ratios.push_back(scaling.ratio);
            efficiencies.push_back(scaling.Efficiency());
        }
    if (ratios.empty()) return std::nullopt;
    // These iterators point into ratios, which must stay unchanged until they are read below;
    // Median works on a copy.
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    return ScalingFigure{static_cast<int>(ratios.size()), Median(ratios), Median(efficiencies), *low, *high};
}
