#include "core/stats/MedianComparison.h"

#include "core/stats/FewUnitsWidening.h"
#include "core/stats/Quantiles.h"
#include "core/stats/ResampleDraws.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace {

constexpr int Resamples = 10000;
constexpr double Tail = 0.025;
constexpr std::uint64_t Seed = 1;
constexpr int MostRunsToResolve = 1000000;

// Draws below a bound from 32 bits at a time, each 64 bits of the engine two draws. Each resample starts with a
// fresh 64 bits, so that the same values always take the same draws.
class Draws32 {
public:
    explicit Draws32(ResampleDraws& engine) : engine_(engine) {}
    std::size_t Below(std::size_t n) {
        if (!spare_) {
            bits_ = engine_();
            spare_ = true;
            return Place(bits_ >> 32, n);
        }
        spare_ = false;
        return Place(bits_ & 0xffffffffU, n);
    }

private:
    static std::size_t Place(std::uint64_t bits, std::size_t n) { return static_cast<std::size_t>((bits * n) >> 32); }

    ResampleDraws& engine_;
    std::uint64_t bits_ = 0;
    bool spare_ = false;
};

// A series' values sorted, and the places of each sitting's values in that order, the sittings one after the
// other. The sittings are numbered in the order of their smallest value, so that the same values give the same
// numbering in any order; where every value is a sitting of its own, sitting i holds place i.
class Sittings {
public:
    explicit Sittings(const SessionValues& series) {
        const std::size_t n = series.values.size();
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), std::size_t{0});
        const auto session = [&series](std::size_t i) {
            return series.sessions.empty() ? static_cast<int>(i) : series.sessions[i];
        };
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::pair(series.values[a], session(a)) < std::pair(series.values[b], session(b));
        });
        std::unordered_map<int, std::size_t> numbered;  // a sitting's label and its number
        std::vector<std::vector<std::size_t>> bySitting;
        for (std::size_t place = 0; place < n; ++place) {
            const auto [found, added] = numbered.try_emplace(session(order[place]), bySitting.size());
            if (added) bySitting.emplace_back();
            bySitting[found->second].push_back(place);
            sorted_.push_back(series.values[order[place]]);
        }
        for (const std::vector<std::size_t>& sitting : bySitting) {
            starts_.push_back(places_.size());
            places_.insert(places_.end(), sitting.begin(), sitting.end());
        }
        starts_.push_back(places_.size());
        counts_.resize(n);
    }

    // The median of a resample: as many sittings drawn with replacement, and within each drawn sitting as many
    // of its values. The values being sorted, the median is found by counting the draws per place.
    double ResampledMedian(ResampleDraws& engine) {
        Draws32 draw(engine);
        std::fill(counts_.begin(), counts_.end(), 0);
        const std::size_t sittings = starts_.size() - 1;
        std::size_t total = 0;
        for (std::size_t i = 0; i < sittings; ++i) {
            const std::size_t drawn = draw.Below(sittings);
            const std::size_t first = starts_[drawn];
            const std::size_t size = starts_[drawn + 1] - first;
            if (size == 1) {
                ++counts_[places_[first]];
            } else {
                for (std::size_t j = 0; j < size; ++j) ++counts_[places_[first + draw.Below(size)]];
            }
            total += size;
        }
        // the (total - 1) / 2-th and total / 2-th drawn values, counting from 0: one and the same for odd totals
        std::size_t seen = 0;
        std::size_t at = 0;
        while (seen + counts_[at] <= (total - 1) / 2) seen += counts_[at++];
        const double low = sorted_[at];
        while (seen + counts_[at] <= total / 2) seen += counts_[at++];
        return (low + sorted_[at]) / 2;
    }

private:
    std::vector<double> sorted_;
    std::vector<std::size_t> places_;  // of the first sitting's values, then the second's, ...
    std::vector<std::size_t> starts_;  // where each sitting's places start, and their end
    std::vector<std::size_t> counts_;
};

int Missing(const SessionValues& values) {
    return std::max(0, MedianRatio::RunsForVerdict - static_cast<int>(values.values.size()));
}

bool Finite(const MedianRatio& ratio) {
    return std::isfinite(ratio.ratio) && std::isfinite(ratio.lower) && std::isfinite(ratio.upper);
}

Difference DifferenceOf(const MedianRatio& ratio) {
    if (!Finite(ratio)) return Difference::NotFinite;
    if (ratio.lower > 1 + ratio.noise) return Difference::Higher;
    if (ratio.upper < 1 - ratio.noise) return Difference::Lower;
    if (ratio.lower >= 1 - ratio.noise && ratio.upper <= 1 + ratio.noise) return Difference::WithinNoise;
    return Difference::Inconclusive;
}

// About how many units of each side, the interval narrowing with the square root of their count, would make
// its wider half `half` as narrow as the threshold.
int UnitsToResolve(double units, double half, double noise) {
    return static_cast<int>(std::min<double>(std::ceil(units * (half / noise) * (half / noise)), MostRunsToResolve));
}

// What the interval's width says these runs can tell, and how many would tell ±noise. The part of its width
// that a side's machine history adds (`history`, squared) does not shrink with more runs of that one sitting:
// where it alone is too wide, only more sittings would resolve.
void Resolution(MedianRatio& ratio, double history) {
    const double half = std::max(ratio.ratio - ratio.lower, ratio.upper - ratio.ratio) / ratio.ratio;
    ratio.resolvable = ratio.noise + half;
    if (ratio.noise <= 0) return;
    const double runs = (ratio.runs + ratio.referenceRuns) / 2.0;
    if (history > 0) {
        const double room = ratio.noise * ratio.noise - history;
        if (room <= 0) {
            ratio.sessionsToResolve = UnitsToResolve(1, half, ratio.noise);
        } else {
            const double within = std::max(0.0, half * half - history);
            ratio.runsToResolve = UnitsToResolve(runs, std::sqrt(within / room) * ratio.noise, ratio.noise);
        }
        return;
    }
    ratio.runsToResolve = UnitsToResolve(runs, half, ratio.noise);
    if (ratio.sessions > 1 && ratio.referenceSessions > 1)
        ratio.sessionsToResolve = UnitsToResolve((ratio.sessions + ratio.referenceSessions) / 2.0, half, ratio.noise);
}

// The units a side's interval rests on: its sittings, or its runs where it holds a single sitting.
int Units(const MedianRatio& ratio, bool reference) {
    const int sessions = reference ? ratio.referenceSessions : ratio.sessions;
    return sessions > 1 ? sessions : (reference ? ratio.referenceRuns : ratio.runs);
}

// Whether a side is one sitting whose machine's earlier sittings tell how far a sitting may lie off.
bool HasHistory(const SessionValues& side, int sittings) {
    return sittings == 1 && side.earlier.sittings >= SittingSpread::SittingsForSpread;
}

// The squared reach (log scale) that such a side adds to the interval: the spread of its machine's earlier
// sittings, as far as a 95 % interval reaches with that few sittings to measure it by.
double HistoryVariance(const SessionValues& side) {
    const double reach = StudentQuantile975(side.earlier.sittings) * side.earlier.spread;
    return reach * reach;
}

// Widens the interval about the ratio on the log scale by the sides' history, an offset of either sign.
void WidenByHistory(MedianRatio& ratio, double history) {
    if (history <= 0 || !(ratio.ratio > 0) || !Finite(ratio)) return;
    const double low = std::log(ratio.ratio / ratio.lower);
    const double high = std::log(ratio.upper / ratio.ratio);
    ratio.lower = ratio.ratio * std::exp(-std::sqrt(low * low + history));
    ratio.upper = ratio.ratio * std::exp(std::sqrt(high * high + history));
}

}  // namespace

int SessionValues::SessionCount() const {
    if (sessions.empty()) return static_cast<int>(values.size());
    std::vector<int> distinct = sessions;
    std::sort(distinct.begin(), distinct.end());
    return static_cast<int>(std::unique(distinct.begin(), distinct.end()) - distinct.begin());
}

std::optional<MedianRatio> CompareMedians(const SessionValues& series, const SessionValues& reference, double noise) {
    const double base = Median(reference.values);
    if (series.values.empty() || base == 0) return std::nullopt;
    MedianRatio ratio;
    ratio.median = Median(series.values);
    ratio.referenceMedian = base;
    ratio.ratio = ratio.median / base;
    ratio.noise = noise;
    ratio.runs = static_cast<int>(series.values.size());
    ratio.referenceRuns = static_cast<int>(reference.values.size());
    ratio.sessions = series.SessionCount();
    ratio.referenceSessions = reference.SessionCount();
    ratio.runsNeeded = Missing(series);
    ratio.referenceRunsNeeded = Missing(reference);
    if (!std::isfinite(ratio.ratio)) ratio.difference = Difference::NotFinite;
    if (ratio.runsNeeded + ratio.referenceRunsNeeded > 0 || !std::isfinite(ratio.ratio)) return ratio;
    Sittings seriesSittings(series);
    Sittings referenceSittings(reference);
    ResampleDraws engine(Seed);
    std::vector<double> ratios;
    ratios.reserve(Resamples);
    for (int i = 0; i < Resamples; ++i) {
        const double resampledBase = referenceSittings.ResampledMedian(engine);
        const double resampled = seriesSittings.ResampledMedian(engine);
        if (resampledBase != 0) ratios.push_back(resampled / resampledBase);
    }
    if (ratios.empty()) return std::nullopt;  // the reference's resampled median was always 0
    std::sort(ratios.begin(), ratios.end());
    const double widening = FewUnitsWidening(std::min(Units(ratio, false), Units(ratio, true)));
    // widened about the ratio on the log scale, on which a ratio's interval is symmetric; it always holds the ratio
    ratio.lower = ratio.ratio * std::pow(std::min(1.0, Quantile(ratios, Tail) / ratio.ratio), widening);
    ratio.upper = ratio.ratio * std::pow(std::max(1.0, Quantile(ratios, 1 - Tail) / ratio.ratio), widening);
    double history = 0;
    if (HasHistory(series, ratio.sessions)) {
        ratio.earlierSessions = series.earlier.sittings;
        history += HistoryVariance(series);
    }
    if (HasHistory(reference, ratio.referenceSessions)) {
        ratio.referenceEarlierSessions = reference.earlier.sittings;
        history += HistoryVariance(reference);
    }
    WidenByHistory(ratio, history);
    ratio.difference = DifferenceOf(ratio);
    if (ratio.difference != Difference::NotFinite) Resolution(ratio, history);
    return ratio;
}

std::optional<MedianRatio> CompareMedians(std::vector<double> series, std::vector<double> reference, double noise) {
    return CompareMedians(SessionValues{std::move(series), {}}, SessionValues{std::move(reference), {}}, noise);
}
