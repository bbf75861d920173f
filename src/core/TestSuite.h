#pragma once

#include "core/TestCatalog.h"

// The routines the run sequence plugs in: the checks and preparations around the tests, and each test's own.
class TestSuite {
public:
    virtual ~TestSuite() = default;
    virtual void DiskCheck() = 0;
    virtual void PrepareMemoryData() = 0;
    // The test's routine: it times the test into its record of the result store.
    virtual void Run(TestId test) = 0;
    virtual void PrepareDiskData() = 0;
    virtual void RemoveWorkFiles() = 0;
};
