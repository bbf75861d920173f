/*
 * Summarises one series' values and estimates how far apart two series' medians are.
 * CompareMedians redraws both sets of runs 2000 times, sorts the ratios of the redrawn medians and
 * reads the interval's ends off that list with the same Quantile that gives FigureOf its
 * quartiles.
 */
#include "core/history/SeriesStatistics.h"

#include "core/Median.h"

#include <algorithm>
#include <random>

namespace {

constexpr int Resamples = 2000;
constexpr double Tail = 0.025;

// The value at the fraction of the sorted values, between neighbours.
double Quantile(const std::vector<double>& sorted, double fraction) {
    // Needs at least one value, since size() - 1 would wrap on an empty vector. For 10, 20, 30, 40
    // at 0.25 the place is 0.75, which gives 10 + 10 * 0.75 = 17.5.
    const double place = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (place - static_cast<double>(below));
}

// The median of as many values drawn with replacement; the draw is the engine's own, the same on every
// platform for one seed.
double ResampledMedian(const std::vector<double>& values, std::mt19937& engine) {
    std::vector<double> drawn(values.size());
    // Scales a 32-bit draw to an index below size(): with 5 values, a draw of 2^31 gives index 2.
    for (double& value : drawn)
        value = values[static_cast<std::size_t>((static_cast<std::uint64_t>(engine()) * values.size()) >> 32)];
    return Median(std::move(drawn));
}

}  // namespace

SeriesFigure FigureOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    return {static_cast<int>(values.size()), Quantile(values, 0.5), Quantile(values, 0.25),
            Quantile(values, 0.75),          values.front(),        values.back()};
}

std::optional<MedianRatio> CompareMedians(const std::vector<double>& series, const std::vector<double>& reference,
                                          std::uint32_t seed) {
    const double base = Median(reference);
    if (series.empty() || reference.empty() || base == 0) return std::nullopt;
    MedianRatio ratio;
    ratio.percent = Median(series) / base * 100;
    const auto missing = [](const std::vector<double>& values) {
        return std::max(0, MedianRatio::RunsForInterval - static_cast<int>(values.size()));
    };
    // Counted per series, so spare runs in one do not make up for the other: 5 and 1 runs still
    // need 2.
    ratio.runsNeeded = missing(series) + missing(reference);
    if (ratio.runsNeeded > 0) return ratio;
    std::mt19937 engine(seed);
    std::vector<double> ratios;
    for (int i = 0; i < Resamples; ++i) {
        // Both draws advance the same engine, so swapping these two lines would change the
        // interval for a given seed.
        const double resampledBase = ResampledMedian(reference, engine);
        const double resampled = ResampledMedian(series, engine);
        if (resampledBase != 0) ratios.push_back(resampled / resampledBase * 100);
    }
    if (ratios.empty()) return ratio;
    std::sort(ratios.begin(), ratios.end());
    ratio.lower = Quantile(ratios, Tail);
    ratio.upper = Quantile(ratios, 1 - Tail);
    ratio.hasInterval = true;
    return ratio;
}
