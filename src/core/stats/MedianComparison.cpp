#include "core/stats/MedianComparison.h"

#include "core/stats/Quantiles.h"
#include "core/stats/ResampleDraws.h"

#include <algorithm>

namespace {

constexpr int Resamples = 10000;
constexpr double Tail = 0.025;
constexpr std::uint64_t Seed = 1;

// The median of as many values drawn with replacement from the sorted values. The values being sorted, the
// median is the value at the median of the drawn places, found by counting the draws per place rather than
// sorting them; `counts` is reused. The draw is the engine's own, the same on every platform for one seed.
double ResampledMedian(const std::vector<double>& sorted, std::vector<std::size_t>& counts, ResampleDraws& engine) {
    const std::size_t n = sorted.size();
    std::fill(counts.begin(), counts.end(), 0);
    // each 64 bits of the engine are two draws of 32
    const auto place = [n](std::uint64_t bits) { return static_cast<std::size_t>((bits * n) >> 32); };
    for (std::size_t i = 0; i < n; i += 2) {
        const std::uint64_t bits = engine();
        ++counts[place(bits >> 32)];
        if (i + 1 < n) ++counts[place(bits & 0xffffffffU)];
    }
    // the (n - 1) / 2-th and n / 2-th drawn values, counting from 0: one and the same for odd n
    std::size_t seen = 0;
    std::size_t at = 0;
    while (seen + counts[at] <= (n - 1) / 2) seen += counts[at++];
    const double low = sorted[at];
    while (seen + counts[at] <= n / 2) seen += counts[at++];
    return (low + sorted[at]) / 2;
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
    ResampleDraws engine(Seed);
    std::vector<std::size_t> seriesCounts(series.size());
    std::vector<std::size_t> referenceCounts(reference.size());
    std::vector<double> ratios;
    ratios.reserve(Resamples);
    for (int i = 0; i < Resamples; ++i) {
        const double resampledBase = ResampledMedian(reference, referenceCounts, engine);
        const double resampled = ResampledMedian(series, seriesCounts, engine);
        if (resampledBase != 0) ratios.push_back(resampled / resampledBase);
    }
    if (ratios.empty()) return std::nullopt;  // the reference's resampled median was always 0
    std::sort(ratios.begin(), ratios.end());
    ratio.lower = Quantile(ratios, Tail);
    ratio.upper = Quantile(ratios, 1 - Tail);
    ratio.difference = DifferenceOf(ratio);
    return ratio;
}
