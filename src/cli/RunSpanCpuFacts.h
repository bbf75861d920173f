#pragma once

#include "ports/machine/CpuFacts.h"
#include "ports/machine/ProcessorFacts.h"

#include <cstdint>

// The processor's clock for the command line, which has no status line to show it in: the time-stamp
// counter is timed across the span since the previous reading (the run that just ended) instead of across
// a pause of its own, so measuring it costs no time. The first reading only starts a span (0 MHz).
class RunSpanCpuFacts : public CpuFacts {
public:
    explicit RunSpanCpuFacts(ProcessorFacts& processor) : processor_(processor) {}
    QString Name() const override { return processor_.Signature().CPUName; }
    double MeasureClockMHz() override;
    // The rate over the span so far, without starting a new one.
    double ClockMHzSoFar() const;

private:
    ProcessorFacts& processor_;
    std::int64_t spanStartNs_ = 0;
    std::uint64_t spanStartCount_ = 0;
};
