#pragma once

#include <QString>

#include <cstdint>

// One cache level as the processor reports it; 0 where a figure is unknown.
struct CacheInfo {
    int Size = 0;           // KB
    int LineSize = 0;       // bytes
    int Associativity = 0;  // ways
};

// The processor's identification: vendor, name, the 4-bit fields of its signature, its caches.
struct ProcessorSignature {
    QString VendorName;
    QString CPUName;
    int Family = 0;
    int Model = 0;
    int Stepping = 0;
    // The 2-bit type field: 0 OEM, 1 OverDrive; -1 where the processor has no such signature.
    int ProcessorType = 0;
    bool L1CacheSupport = false;
    bool L2CacheSupport = false;
    CacheInfo L1DataCache;
    CacheInfo L1InstCache;
    CacheInfo L2Cache;
};

// The processor's facts, and its time-stamp counter with the clock it is timed against.
class ProcessorFacts {
public:
    virtual ~ProcessorFacts() = default;
    virtual ProcessorSignature Signature() const = 0;
    virtual bool HasTimeStampCounter() const = 0;
    virtual std::uint64_t ReadTimeStampCounter() = 0;
    // The monotonic high-resolution clock, in nanoseconds.
    virtual std::int64_t MonotonicNs() = 0;
};
