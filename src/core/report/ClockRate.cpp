/*
 * Reads the counter at both ends of a busy-waited second: a difference of 3,000,000,000 gives
 * 3000.0, since a million increments per second is 1 MHz.
 */
#include "core/report/ClockRate.h"

double MeasureClockOneSecond(ProcessorFacts& processor) {
    constexpr std::int64_t OneSecondNs = 1'000'000'000;
    if (!processor.HasTimeStampCounter()) return 0.0;
    const std::int64_t target = processor.MonotonicNs() + OneSecondNs;
    const std::uint64_t first = processor.ReadTimeStampCounter();
    while (processor.MonotonicNs() < target) {}
    const std::uint64_t last = processor.ReadTimeStampCounter();
    return static_cast<double>(last - first) / 1'000'000.0;
}
