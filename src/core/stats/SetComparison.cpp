#include "core/stats/SetComparison.h"

namespace {

// The runs from `first` on, `count` of them, as one series; stopped runs count with the tests they finished.
RunSeries Whole(const QList<RunRecord>& runs, qsizetype first, qsizetype count) {
    RunSeries series;
    for (qsizetype i = first; i < first + count; ++i) {
        series.runs.append(static_cast<int>(i));
        for (const TestResult& test : runs[i].tests) series.revisions.insert(test.key, test.revision);
    }
    return series;
}

}  // namespace

QList<RunSeries> SetsAsSeries(const QList<RunRecord>& baseline, const QList<RunRecord>& candidate) {
    const QList<RunRecord> runs = baseline + candidate;
    return {Whole(runs, 0, baseline.size()), Whole(runs, baseline.size(), candidate.size())};
}

QList<SeriesTest> CompareSets(const QList<RunRecord>& baseline, const QList<RunRecord>& candidate,
                              const VerdictRules& rules, const EarlierSittings& earlier) {
    return CompareSeries(baseline + candidate, SetsAsSeries(baseline, candidate), 0, CompareBy::RelativeRate, rules,
                         earlier);
}
