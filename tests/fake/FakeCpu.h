/*
 * Reports a processor name and clock rate that a test can change; the measurement is logged,
 * reading the name is not.
 */
#pragma once

#include "fake/EventLog.h"
#include "ports/machine/CpuFacts.h"

class FakeCpu : public CpuFacts {
public:
    explicit FakeCpu(EventLog& log) : log_(log) {}
    QString Name() const override { return name; }
    double MeasureClockMHz() override {
        log_.Add(QStringLiteral("measure clock"));
        return mhz;
    }
    QString name = QStringLiteral("Fake Processor");
    double mhz = 2400.0;

private:
    EventLog& log_;
};
