#pragma once

#include "ports/machine/ConditionsSource.h"

// Conditions a test chooses: a quiet Linux machine on mains power unless told otherwise. Each Sample
// returns the next of `samples` (the last one again when they run out), the processor times advanced
// by `busyPerSample` and `ownPerSample` for a test that only says how busy the machine was.
class FakeConditions : public ConditionsSource {
public:
    QString KernelRelease() const override { return kernel; }
    QString VirtualMachine() const override { return virtualMachine; }
    QString Container() const override { return container; }
    std::vector<CpuPolicy> Policies() const override { return policies; }
    QString Boost() const override { return boost; }
    double LoadAverage() const override { return load; }
    QString PowerSource() const override { return power; }
    MountFacts Mount(const QString&) const override { return mount; }
    ConditionsSample Sample() const override {
        ConditionsSample sample = base;
        sample.busySeconds += busyPerSample * taken_;
        sample.ownSeconds += ownPerSample * taken_;
        ++taken_;
        return sample;
    }

    QString kernel = QStringLiteral("6.1.0-fake-amd64");
    QString virtualMachine = QStringLiteral("none");
    QString container = QStringLiteral("none");
    std::vector<CpuPolicy> policies{
        {QStringLiteral("performance"), QStringLiteral("performance"), QStringLiteral("intel_pstate")},
        {QStringLiteral("performance"), QStringLiteral("performance"), QStringLiteral("intel_pstate")}};
    QString boost = QStringLiteral("on");
    double load = 0.05;
    QString power = QStringLiteral("ac");
    MountFacts mount{QStringLiteral("ext4"), QStringLiteral("rw,relatime")};
    ConditionsSample base{100, 1, 0, 0, {2400000, 2400000}};
    double busyPerSample = 0;
    double ownPerSample = 0;

private:
    mutable double taken_ = 0;
};
