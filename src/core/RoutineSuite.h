#pragma once

#include "core/TestCatalog.h"
#include "core/history/RunRecord.h"
#include "ports/machine/ProcessorSet.h"

// The routines the run sequence plugs in: the checks and preparations around the tests, and each test's own.
class RoutineSuite {
public:
    virtual ~RoutineSuite() = default;
    virtual void DiskCheck() = 0;
    virtual void PrepareMemoryData() = 0;
    // The test's routine: it times the test into its record of the result store.
    virtual void Run(TestId test) = 0;
    // Before the disk tests; the read test's file only when `readFileNeeded`.
    virtual void PrepareDiskData(bool readFileNeeded) = 0;
    virtual void RemoveWorkFiles() = 0;
    // An all-core test with `copies` copies: its result as the record keeps it.
    virtual TestResult RunAllCores(const TestEntry& test, int copies, const ProcessorCounts& counts) = 0;
};
