/*
 * Lays out runs side by side, test by test in catalogue order. For each test, every run adds one
 * entry to each of the three lists, so the same index means the same run in all of them.
 * ComparedValue supplies the figure or nothing.
 */
#include "core/stats/Comparison.h"

#include "core/TestCatalog.h"

namespace {

std::optional<double> ComparedValue(const RunRecord& run, const RunRecord& reference, const QString& key,
                                    CompareBy by) {
    const TestResult* test = run.Test(key);
    if (!test) return std::nullopt;
    // Seconds are returned before the reference is looked at, so they appear even where the
    // reference lacks the test.
    if (by == CompareBy::Seconds) return test->seconds;
    const TestResult* base = reference.Test(key);
    if (!base || base->rate <= 0 || test->rate <= 0) return std::nullopt;
    // A rate of 150 against a reference rate of 120 gives 125.0.
    return test->rate / base->rate * 100.0;
}

}  // namespace

QList<ComparedTest> CompareRuns(const QList<RunRecord>& runs, int reference, CompareBy by) {
    QList<ComparedTest> compared;
    // An empty list of runs ends here too, as no index fits it.
    if (reference < 0 || reference >= runs.size()) return compared;
    for (const TestEntry& work : TestCatalog) {
        const QString key = QString::fromLatin1(work.key);
        ComparedTest test{key,
                          QString::fromLatin1(work.name),
                          {},
                          runs[reference].Test(key) != nullptr,
                          QString::fromLatin1(work.unit)};
        bool anyRan = false;
        for (const RunRecord& run : runs) {
            const TestResult* result = run.Test(key);
            anyRan = anyRan || result;
            test.values.append(ComparedValue(run, runs[reference], key, by));
            test.tooShort.append(result && by == CompareBy::RelativeRate && result->rate <= 0);
            test.scaling.append(result ? result->scaling : CopyScaling{});
        }
        // A test that no run ran is dropped only now, after its lists were filled with blanks.
        if (anyRan) compared.append(test);
    }
    return compared;
}
