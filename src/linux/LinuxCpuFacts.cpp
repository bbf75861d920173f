/*
 * Derives the clock by counting time-stamp counter ticks across a 750 ms sleep and dividing by the
 * monotonic time that really passed.
 */
#include "linux/LinuxCpuFacts.h"

double LinuxCpuFacts::MeasureClockMHz() {
    if (!processor_.HasTimeStampCounter()) return 0.0;
    clock_.SleepMs(55);
    const std::int64_t firstTime = processor_.MonotonicNs();
    const std::uint64_t firstCount = processor_.ReadTimeStampCounter();
    clock_.SleepMs(750);
    const std::int64_t secondTime = processor_.MonotonicNs();
    const std::uint64_t secondCount = processor_.ReadTimeStampCounter();
    // Ticks per nanosecond times 1000 is MHz: 2,250,000,000 ticks in 750,000,000 ns give 3000.
    return static_cast<double>(secondCount - firstCount) * 1000.0 / static_cast<double>(secondTime - firstTime);
}
