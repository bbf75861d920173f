#pragma once

#include "core/history/RunRecord.h"

#include <optional>
#include <vector>

// How an all-core test's copies scaled over several runs: the median of the runs' ratios of all copies' rate
// to one copy's, and its efficiency (the ratio per copy), with the lowest and highest run's ratio.
struct ScalingFigure {
    int runs = 0;
    double ratio = 0;
    double efficiency = 0;
    double low = 0;
    double high = 0;
};

// Of the runs that recorded their copies; nullopt when none did (the tests that run one copy).
std::optional<ScalingFigure> ScalingOf(const std::vector<CopyScaling>& scalings);
