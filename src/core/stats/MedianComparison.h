#pragma once

#include "core/stats/VerdictRules.h"

#include <cstdint>
#include <optional>
#include <vector>

// How a series' median stands against the reference series' median.
enum class Difference {
    Higher,          // the whole interval lies above the noise threshold
    Lower,           // the whole interval lies below it
    WithinNoise,     // the whole interval lies within ±threshold
    Inconclusive,    // the interval reaches across a threshold: these runs cannot tell
    MoreRunsNeeded,  // a series has fewer runs than a verdict needs
    NotFinite,       // the figures overflow or have no ratio: no verdict can come of them
};

// How far apart the earlier sittings of a series' machine lay: what values of a single sitting cannot show.
struct SittingSpread {
    static constexpr int SittingsForSpread = 3;  // fewer tell too little of it
    int sittings = 0;                            // the earlier sittings measured
    double spread = 0;                           // the standard deviation of their medians' logarithms
};

// A series' values, each with the sitting it was measured in.
struct SessionValues {
    std::vector<double> values;
    std::vector<int> sessions;   // one per value, any numbers; empty: every value a sitting of its own
    SittingSpread earlier = {};  // where the values are one sitting: widens the interval by the machine's history

    int SessionCount() const;
};

// A series' median over the reference series' median, with the 95 % bootstrap interval of that ratio.
struct MedianRatio {
    static constexpr int RunsForVerdict = 5;  // fewer make too wide or too eager an interval
    double median = 0;                        // the series' and the reference series' medians
    double referenceMedian = 0;
    double ratio = 0;
    double lower = 0;  // the interval, where there is a verdict
    double upper = 0;
    double noise = DefaultNoise;  // the threshold, a fraction either side of 1
    Difference difference = Difference::MoreRunsNeeded;
    int runsNeeded = 0;  // more runs of the series, and of the reference series, before a verdict
    int referenceRunsNeeded = 0;
    int runs = 0;  // the values compared, and the sittings they came from, of each side
    int referenceRuns = 0;
    int sessions = 0;
    int referenceSessions = 0;
    // The earlier sittings of a side's machine whose spread widened the interval, where the side is one sitting.
    int earlierSessions = 0;
    int referenceEarlierSessions = 0;
    // The smallest difference (a fraction) these runs can tell from the threshold: the threshold plus the
    // interval's wider half. Where there is an interval.
    double resolvable = 0;
    // About how many runs of each side, at the measured spread, would make the interval narrow enough to resolve
    // ±noise; 0 where no number would (a threshold of 0).
    int runsToResolve = 0;
    // Where both sides span several sittings, whose spread more runs within them would not shrink: about how
    // many sittings of each side would; 0 otherwise.
    int sessionsToResolve = 0;
};

// Resamples at both levels, sittings and then runs within each drawn sitting, so that the spread between
// sittings is in the interval. A side of a single sitting whose machine has SittingsForSpread earlier sittings
// adds their spread to the interval, as an offset of unknown sign. With a fixed seed, the same values in any order give
// the same interval every time; nullopt where either series has no values or the reference's median is 0.
std::optional<MedianRatio> CompareMedians(const SessionValues& series, const SessionValues& reference,
                                          double noise = DefaultNoise);
// Each value a sitting of its own.
std::optional<MedianRatio> CompareMedians(std::vector<double> series, std::vector<double> reference,
                                          double noise = DefaultNoise);
