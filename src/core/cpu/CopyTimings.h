#pragma once

#include <cstdint>
#include <vector>

// One copy's readings: when its work began and ended on the monotonic clock, and the processor time
// its thread used meanwhile.
struct CopyTiming {
    std::int64_t startNs = 0;
    std::int64_t endNs = 0;
    std::int64_t cpuNs = 0;
};

// Copies released together: the release and each copy's readings. The timed part runs from the
// release to the end of the last copy.
struct CopyTimings {
    std::int64_t releaseNs = 0;
    std::vector<CopyTiming> copies;

    std::int64_t SpanNs() const;
    // How much later the last copy's work began than the first's.
    std::int64_t StartSkewNs() const;
    // The smallest share of its own running time that a copy spent on a processor (1 when never held off).
    double LeastCpuShare() const;
};
