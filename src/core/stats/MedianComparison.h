#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// How a series' median stands against the reference series' median.
enum class Difference {
    Higher,          // the whole interval lies above the noise threshold
    Lower,           // the whole interval lies below it
    WithinNoise,     // the interval reaches into the threshold: no difference worth a verdict
    MoreRunsNeeded,  // a series has fewer runs than a verdict needs
};

// A noise threshold of ±2 %: machines differ by this much from run to run under ordinary load.
constexpr double DefaultNoise = 0.02;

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
};

// Resamples each series' sorted values with a fixed seed, so that the same values in any order give the same
// interval every time; nullopt where either series has no values or the reference's median is 0.
std::optional<MedianRatio> CompareMedians(std::vector<double> series, std::vector<double> reference,
                                          double noise = DefaultNoise);
