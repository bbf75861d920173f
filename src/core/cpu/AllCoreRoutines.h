#pragma once

#include "core/TestCatalog.h"
#include "core/cpu/CpuRoutines.h"
#include "core/history/RunRecord.h"
#include "ports/machine/Clock.h"
#include "ports/machine/CopyThreads.h"
#include "ports/machine/ProcessorSet.h"

// The Integer and Float tests' workers on every processor: one copy alone, then `copies` copies
// released together, both timed from the release to the end of the last copy; the two alternate for a
// few rounds so that a passing disturbance shows as a spread of the rounds' ratios.
class AllCoreRoutines {
public:
    AllCoreRoutines(const Clock& clock, CopyThreads& threads, CpuLoads loads = {})
        : clock_(clock), threads_(threads), loads_(std::move(loads)) {}

    // The test's result: the copies' total work over their time, and how they scaled against one copy.
    TestResult Run(const TestEntry& test, int copies, const ProcessorCounts& counts);

private:
    std::function<void()> Load(TestId test) const;

    const Clock& clock_;
    CopyThreads& threads_;
    CpuLoads loads_;
};

// The copies a run uses: `asked` when given (above 0), otherwise one per processor this process may use.
int CopiesToRun(int asked, const ProcessorCounts& counts);
