#pragma once

#include "ports/machine/Clock.h"
#include "ports/machine/CpuFacts.h"
#include "ports/machine/ProcessorFacts.h"

// The processor line's facts: the identified name, and the clock counted on the time-stamp counter.
class LinuxCpuFacts : public CpuFacts {
public:
    LinuxCpuFacts(ProcessorFacts& processor, Clock& clock) : processor_(processor), clock_(clock) {}
    QString Name() const override { return processor_.Signature().CPUName; }
    double MeasureClockMHz() override;

private:
    ProcessorFacts& processor_;
    Clock& clock_;
};
