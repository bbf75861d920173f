/*
 * Simulates a processor whose signature, clock rate and time a test can change. Time moves only in
 * MonotonicNs, and the counter is worked out from that same time, so the two agree on the rate.
 */
#pragma once

#include "ports/machine/ProcessorFacts.h"

// A processor with a chosen signature, whose counter runs at `mhz` against a clock that moves
// one millisecond at each reading.
class FakeProcessor : public ProcessorFacts {
public:
    FakeProcessor() {
        signature.VendorName = QStringLiteral("GenuineFake");
        signature.CPUName = QStringLiteral("Fake Processor");
        signature.Family = 6;
        signature.Model = 8;
        signature.Stepping = 3;
        signature.ProcessorType = 0;
        signature.L1CacheSupport = true;
        signature.L1DataCache = {16, 32, 4};
        signature.L1InstCache = {16, 32, 4};
        signature.L2CacheSupport = true;
        signature.L2Cache = {256, 32, 8};
    }
    ProcessorSignature Signature() const override { return signature; }
    bool HasTimeStampCounter() const override { return hasCounter; }
    std::uint64_t ReadTimeStampCounter() override {
        ++counterReadings;
        // Nanoseconds times MHz over 1000 gives counts: one step of 1,000,000 ns at 2400 MHz adds
        // 2,400,000. Two readings with no clock reading between them are equal.
        return static_cast<std::uint64_t>(static_cast<double>(nowNs) * mhz / 1000.0);
    }
    // Steps before returning, so the first reading is 5,001,000,000.
    std::int64_t MonotonicNs() override { return nowNs += stepNs; }

    ProcessorSignature signature;
    bool hasCounter = true;
    double mhz = 2400.0;
    std::int64_t nowNs = 5'000'000'000;
    std::int64_t stepNs = 1'000'000;
    int counterReadings = 0;
};
