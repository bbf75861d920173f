/*
 * Derives the clock rate from how far the time-stamp counter moved between two readings, with 0
 * for no usable span.
 */
#include "cli/RunSpanCpuFacts.h"

namespace {

// Shorter spans say more about the timer's resolution than about the clock.
constexpr std::int64_t ShortestSpanNs = 50'000'000;

}  // namespace

double RunSpanCpuFacts::ClockMHzSoFar() const {
    if (!processor_.HasTimeStampCounter() || spanStartNs_ == 0) return 0.0;
    const std::int64_t spanNs = processor_.MonotonicNs() - spanStartNs_;
    if (spanNs < ShortestSpanNs) return 0.0;
    // Counts per nanosecond times 1000 give MHz: 3,000,000,000 counts in 1,000,000,000 ns are
    // 3000.
    return static_cast<double>(processor_.ReadTimeStampCounter() - spanStartCount_) * 1000.0 /
           static_cast<double>(spanNs);
}

double RunSpanCpuFacts::MeasureClockMHz() {
    if (!processor_.HasTimeStampCounter()) return 0.0;
    // Must precede the two assignments below, which overwrite the old span's start.
    const double mhz = ClockMHzSoFar();
    spanStartNs_ = processor_.MonotonicNs();
    spanStartCount_ = processor_.ReadTimeStampCounter();
    return mhz;
}
