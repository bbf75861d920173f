#pragma once

#include "ports/machine/ProcessorFacts.h"

#include <QByteArray>

// Processor facts through CPUID (libcpuid); without CPUID the name and vendor come from
// /proc/cpuinfo and the caches from sysfs. Taken once, when constructed.
class LinuxProcessorFacts : public ProcessorFacts {
public:
    LinuxProcessorFacts();
    ProcessorSignature Signature() const override { return signature_; }
    bool HasTimeStampCounter() const override { return hasTimeStampCounter_; }
    std::uint64_t ReadTimeStampCounter() override;
    std::int64_t MonotonicNs() override;

private:
    ProcessorSignature signature_;
    bool hasTimeStampCounter_ = false;
};

// The value of a "name : value" line of /proc/cpuinfo; empty when absent.
QString CpuinfoField(const QByteArray& cpuinfo, const QByteArray& name);
// The L1 and L2 caches described under a sysfs cache folder (cpu0/cache holds index0, index1, ...).
void ReadSysfsCaches(const QString& cacheFolder, ProcessorSignature& signature);
