/*
 * Derives the timed span, the start skew and the lowest processor share from raw nanosecond
 * readings, with 0, 0 and 1 when there are no copies.
 */
#include "core/cpu/CopyTimings.h"

#include <algorithm>

std::int64_t CopyTimings::SpanNs() const {
    std::int64_t last = releaseNs;
    for (const CopyTiming& copy : copies) last = std::max(last, copy.endNs);
    return last - releaseNs;
}

std::int64_t CopyTimings::StartSkewNs() const {
    // minmax_element returns end iterators for an empty list, which must not be dereferenced.
    if (copies.empty()) return 0;
    const auto [first, last] = std::minmax_element(
        copies.begin(), copies.end(), [](const CopyTiming& a, const CopyTiming& b) { return a.startNs < b.startNs; });
    return last->startNs - first->startNs;
}

double CopyTimings::LeastCpuShare() const {
    double least = 1;
    for (const CopyTiming& copy : copies) {
        const std::int64_t running = copy.endNs - copy.startNs;
        if (running > 0) least = std::min(least, static_cast<double>(copy.cpuNs) / static_cast<double>(running));
    }
    return least;
}
