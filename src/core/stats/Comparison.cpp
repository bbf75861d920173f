#include "core/stats/Comparison.h"

#include "core/TestCatalog.h"

namespace {

std::optional<double> ComparedValue(const RunRecord& run, const RunRecord& reference, const QString& key,
                                    CompareBy by) {
    const TestResult* test = run.Test(key);
    if (!test) return std::nullopt;
    if (by == CompareBy::Seconds) return test->seconds;
    const TestResult* base = reference.Test(key);
    if (!base || base->rate <= 0 || test->rate <= 0) return std::nullopt;
    return test->rate / base->rate * 100.0;
}

}  // namespace

QList<ComparedTest> CompareRuns(const QList<RunRecord>& runs, int reference, CompareBy by) {
    QList<ComparedTest> compared;
    if (reference < 0 || reference >= runs.size()) return compared;
    for (const TestEntry& work : TestCatalog) {
        const QString key = QString::fromLatin1(work.key);
        ComparedTest test{key, QString::fromLatin1(work.name), {}, runs[reference].Test(key) != nullptr};
        bool anyRan = false;
        for (const RunRecord& run : runs) {
            anyRan = anyRan || run.Test(key);
            test.values.append(ComparedValue(run, runs[reference], key, by));
        }
        if (anyRan) compared.append(test);
    }
    return compared;
}
