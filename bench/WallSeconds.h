/*
 * Times one call of a callable between two monotonic clock readings, dividing nanoseconds by 1e9.
 */
#pragma once

#include "linux/MonotonicClock.h"

#include <cstdint>

// Wall-clock seconds of the work.
template <typename Work>
double WallSecondsOf(Work work) {
    const std::int64_t start = MonotonicNowNs();
    work();
    return static_cast<double>(MonotonicNowNs() - start) / 1e9;
}
