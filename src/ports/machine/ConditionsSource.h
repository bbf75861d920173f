#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One processor's frequency policy; empty texts where the system does not tell.
struct CpuPolicy {
    QString governor;
    QString energyPreference;  // energy-performance preference
    QString driver;
};

// The file system a path lies on, as mounted; empty where it cannot be read.
struct MountFacts {
    QString type;
    QString options;
};

// The facts that change while a run goes on, read at one moment. -1 (or an empty list) where the
// system does not give them.
struct ConditionsSample {
    double busySeconds = -1;               // processor time of every process together since boot, all processors
    double ownSeconds = -1;                // processor time of this process since it started
    std::int64_t throttleEvents = -1;      // thermal-throttle events since boot, all processors
    std::int64_t swapPages = -1;           // pages swapped in and out since boot
    std::vector<std::int64_t> currentKHz;  // each processor's current frequency
    double timeResolution = 0;             // the seconds one count of those processor times stands for
    int processors = 0;                    // online now; 0 unknown
};

// The conditions a run is measured under, as the system tells them. Nothing is guessed: what cannot
// be read stays empty or -1.
class ConditionsSource {
public:
    virtual ~ConditionsSource() = default;
    virtual QString KernelRelease() const = 0;
    // "none", the virtual machine's kind ("KVM", ...), "virtual machine" where the kind is not told,
    // or empty where the system does not tell.
    virtual QString VirtualMachine() const = 0;
    // "none", the container's kind ("docker", "podman", "lxc", ...), or empty where the system does not tell.
    virtual QString Container() const = 0;
    virtual std::vector<CpuPolicy> Policies() const = 0;
    // "on" or "off"; empty where there is no switch to read.
    virtual QString Boost() const = 0;
    virtual double LoadAverage() const = 0;  // over one minute; -1 unknown
    // "ac" or "battery"; empty where no power supply is described.
    virtual QString PowerSource() const = 0;
    virtual MountFacts Mount(const QString& path) const = 0;
    virtual ConditionsSample Sample() const = 0;
};
