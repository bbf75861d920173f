#pragma once

#include "platform/Clock.h"
#include "platform/CpuFacts.h"

// Processor name through CPUID (libcpuid), or /proc/cpuinfo where there is none; clock by the time-stamp counter.
class LinuxCpuFacts : public CpuFacts {
public:
    explicit LinuxCpuFacts(Clock& clock);
    QString Name() const override { return name_; }
    double MeasureClockMHz() override;

private:
    Clock& clock_;
    QString name_;
    bool hasTimeStampCounter_ = false;
};
