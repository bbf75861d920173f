#include "core/stats/MedianComparison.h"

#include "core/stats/Quantiles.h"

#include <algorithm>
#include <random>

namespace {

constexpr int Resamples = 10000;
constexpr double Tail = 0.025;
constexpr std::uint32_t Seed = 1;

// The median of values drawn with replacement from the sorted values into `drawn`, which is reused; the
// draw is the engine's own, the same on every platform for one seed.
double ResampledMedian(const std::vector<double>& sorted, std::vector<double>& drawn, std::mt19937& engine) {
    for (double& value : drawn)
        value = sorted[static_cast<std::size_t>((static_cast<std::uint64_t>(engine()) * sorted.size()) >> 32)];
    const auto middle = drawn.begin() + static_cast<std::ptrdiff_t>(drawn.size() / 2);
    std::nth_element(drawn.begin(), middle, drawn.end());
    if (drawn.size() % 2 == 1) return *middle;
    return (*std::max_element(drawn.begin(), middle) + *middle) / 2;
}

int Missing(const std::vector<double>& values) {
    return std::max(0, MedianRatio::RunsForVerdict - static_cast<int>(values.size()));
}

Difference DifferenceOf(const MedianRatio& ratio) {
    if (ratio.lower > 1 + ratio.noise) return Difference::Higher;
    if (ratio.upper < 1 - ratio.noise) return Difference::Lower;
    return Difference::WithinNoise;
}

}  // namespace

std::optional<MedianRatio> CompareMedians(std::vector<double> series, std::vector<double> reference, double noise) {
    const double base = Median(reference);
    if (series.empty() || base == 0) return std::nullopt;
    MedianRatio ratio;
    ratio.median = Median(series);
    ratio.referenceMedian = base;
    ratio.ratio = ratio.median / base;
    ratio.noise = noise;
    ratio.runsNeeded = Missing(series);
    ratio.referenceRunsNeeded = Missing(reference);
    if (ratio.runsNeeded + ratio.referenceRunsNeeded > 0) return ratio;
    // the draws pick places: sorted, the same values give the same draws in whatever order they came
    std::sort(series.begin(), series.end());
    std::sort(reference.begin(), reference.end());
    std::mt19937 engine(Seed);
    std::vector<double> drawnSeries(series.size());
    std::vector<double> drawnReference(reference.size());
    std::vector<double> ratios;
    ratios.reserve(Resamples);
    for (int i = 0; i < Resamples; ++i) {
        const double resampledBase = ResampledMedian(reference, drawnReference, engine);
        const double resampled = ResampledMedian(series, drawnSeries, engine);
        if (resampledBase != 0) ratios.push_back(resampled / resampledBase);
    }
    if (ratios.empty()) return std::nullopt;  // the reference's resampled median was always 0
    std::sort(ratios.begin(), ratios.end());
    ratio.lower = Quantile(ratios, Tail);
    ratio.upper = Quantile(ratios, 1 - Tail);
    ratio.difference = DifferenceOf(ratio);
    return ratio;
}
