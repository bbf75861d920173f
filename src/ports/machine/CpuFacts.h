#pragma once

#include <QString>

// The processor's model name and a clock-rate estimate.
class CpuFacts {
public:
    virtual ~CpuFacts() = default;
    virtual QString Name() const = 0;
    // Sleeps 55 ms, reads the time-stamp counter, sleeps 750 ms, reads it again: MHz, or 0 without a counter.
    virtual double MeasureClockMHz() = 0;
};
