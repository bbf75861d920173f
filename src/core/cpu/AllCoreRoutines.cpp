#include "core/cpu/AllCoreRoutines.h"

#include "core/cpu/CopiesTogether.h"
#include "core/cpu/CopiesWarning.h"

#include <algorithm>

namespace {

constexpr double NsPerSecond = 1e9;
constexpr std::int64_t NsPerTenth = 100'000'000;

}  // namespace

// Each copy gets its own copy of the loads, so that the copies share nothing.
std::function<void()> AllCoreRoutines::Load(TestId test) const {
    if (test == TestId::FloatAllCores) return [loads = loads_] { FloatWorker::Execute(loads); };
    return [loads = loads_] { IntegerWorker::Execute(loads); };
}

TestResult AllCoreRoutines::Run(const TestEntry& test, int copies, const ProcessorCounts& counts) {
    const std::function<void()> load = Load(test.id);
    const CopyTimings one = RunCopiesTogether(threads_, clock_, 1, load);
    const CopyTimings all = RunCopiesTogether(threads_, clock_, copies, load);
    const double seconds = static_cast<double>(all.SpanNs()) / NsPerSecond;
    const double ratio =
        all.SpanNs() > 0 ? copies * static_cast<double>(one.SpanNs()) / static_cast<double>(all.SpanNs()) : 0;
    return TestResult{
        .key = QString::fromLatin1(test.key),
        .tenths = all.SpanNs() / NsPerTenth,
        .seconds = seconds,
        .rate = RateOf(test, seconds) * copies,
        .unit = QString::fromLatin1(test.unit),
        .revision = test.revision,
        .scaling = {.copies = copies,
                    .ratio = ratio,
                    .physicalCores = counts.physicalCores,
                    .logicalProcessors = counts.logical,
                    .startSkewMs = static_cast<double>(all.StartSkewNs()) / 1e6,
                    .warning = CopiesWarning(all)},
    };
}

int CopiesToRun(int asked, const ProcessorCounts& counts) { return asked > 0 ? asked : std::max(1, counts.usable); }
