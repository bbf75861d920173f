/*
 * Measures how a processor load scales when several copies of it run at once. Run times one copy
 * and then all copies in each round, and takes the ratio of the two. The round with the median
 * ratio supplies the reported time and rate, while the lowest and highest ratios show the spread.
 * Warnings are gathered from all rounds.
 */
#include "core/cpu/AllCoreRoutines.h"

#include "core/cpu/CopiesTogether.h"
#include "core/cpu/CopiesWarning.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr double NsPerSecond = 1e9;
constexpr std::int64_t NsPerTenth = 100'000'000;
constexpr int Rounds = 3;  // odd, so that the median is one round's

// Perfect scaling gives the number of copies: 8 copies taking 2.0 s where one takes 1.6 s give 8 *
// 1.6 / 2.0 = 6.4. A span of 0 gives 0 instead of a division by zero.
double Ratio(const CopyTimings& one, const CopyTimings& all, int copies) {
    return all.SpanNs() > 0 ? copies * static_cast<double>(one.SpanNs()) / static_cast<double>(all.SpanNs()) : 0;
}

}  // namespace

// Each copy gets its own copy of the loads, so that the copies share nothing.
std::function<void()> AllCoreRoutines::Load(TestId test) const {
    // Any other id gets the integer load, so a new test needs its own case here.
    if (test == TestId::FloatAllCores) return [loads = loads_] { FloatWorker::Execute(loads); };
    return [loads = loads_] { IntegerWorker::Execute(loads); };
}

TestResult AllCoreRoutines::Run(const TestEntry& test, int copies, const ProcessorCounts& counts) {
    const std::function<void()> load = Load(test.id);
    std::vector<CopyTimings> alls;
    std::vector<double> ratios;
    QStringList warnings;  // every round's: a later round may be disturbed otherwise than the first
    for (int round = 0; round < Rounds; ++round) {
        const CopyTimings one = RunCopiesTogether(threads_, clock_, 1, load);
        alls.push_back(RunCopiesTogether(threads_, clock_, copies, load));
        ratios.push_back(Ratio(one, alls.back(), copies));
        warnings << CopiesWarning(alls.back());
    }
    // the round with the median ratio gives the time trial
    std::vector<std::size_t> order(ratios.size());
    // Sorting indices keeps each ratio tied to its timings: ratios 6.1, 5.2, 5.9 give the order 1,
    // 2, 0, and the middle index 2 picks the round with 5.9.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return ratios[a] < ratios[b]; });
    const CopyTimings& all = alls[order[order.size() / 2]];
    const double ratio = ratios[order[order.size() / 2]];
    const double low = ratios[order.front()];
    const double high = ratios[order.back()];
    warnings << RatioSpreadWarning(low, high, ratio);
    const double seconds = static_cast<double>(all.SpanNs()) / NsPerSecond;
    // Each copy does the full load, so the total rate is one copy's rate times the copies.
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
                    .warning = JoinedWarnings(warnings),
                    .ratioLow = low,
                    .ratioHigh = high,
                    .rounds = Rounds},
    };
}

// A negative `asked` counts as not given, and a usable count of 0 still yields one copy.
int CopiesToRun(int asked, const ProcessorCounts& counts) { return asked > 0 ? asked : std::max(1, counts.usable); }
