#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// One series' values of a test: how many, their median and spread.
struct SeriesFigure {
    int runs = 0;
    double median = 0;
    double lowerQuartile = 0;
    double upperQuartile = 0;
    double min = 0;
    double max = 0;
};
SeriesFigure FigureOf(std::vector<double> values);

// A series' median against the reference series' median, in percent, with the 95 % bootstrap interval of
// that ratio once both series have enough runs.
struct MedianRatio {
    static constexpr int RunsForInterval = 3;
    double percent = 0;
    double lower = 0;  // the interval, where known
    double upper = 0;
    bool hasInterval = false;
    int runsNeeded = 0;  // runs still missing for an interval, both series together
    // The interval holds 100 %: the difference is within the runs' own noise.
    bool WithinNoise() const { return hasInterval && lower <= 100 && upper >= 100; }
};
// Resamples both series' runs with the seed, so that a chart is drawn the same every time; nullopt
// where either series has no values or the reference's median is 0.
std::optional<MedianRatio> CompareMedians(const std::vector<double>& series, const std::vector<double>& reference,
                                          std::uint32_t seed = 1);
