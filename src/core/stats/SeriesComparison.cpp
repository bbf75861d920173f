/*
 * Compares several series of runs, test by test, against one reference series. CompareSeries walks
 * the test catalogue, gathers the reference's kept figures once per test, then builds one cell per
 * series and hands both sides to CompareMedians where their revisions match. Series hold indices
 * into the run list and the sittings are indexed alike, so the runs passed must be the very list
 * the series were made from. VerdictRates applies the same filter as the comparison by rates and
 * returns the bare rates.
 */
#include "core/stats/SeriesComparison.h"

#include "core/TestCatalog.h"
#include "core/history/RunSessions.h"
#include "core/stats/BusyRuns.h"
#include "core/stats/Spread.h"

#include <algorithm>

namespace {

// What a comparison knows of every run besides its tests.
struct RunsAndRules {
    // The runs and rules are held by reference, so they must outlive this struct; in CompareSeries
    // they are its parameters.
    const QList<RunRecord>& runs;
    const QList<int> sessions;  // of each run
    const VerdictRules& rules;
    bool rates;
};

// A series' figures of the test, with their sittings, and the runs the load spoiled.
struct Kept {
    SessionValues values;
    SessionValues scaling;  // the all-core tests' scaling ratios
    int busy = 0;
};

// Whether the run has a figure of the test: the rates leave out runs too short to time, whose rate is 0.
bool HasFigure(const TestResult* test, bool rates) { return test && (!rates || test->rate > 0); }

// The figures, busy runs left out.
Kept Values(const RunsAndRules& all, const RunSeries& series, const QString& key) {
    Kept kept;
    for (int index : series.runs) {
        const TestResult* test = all.runs[index].Test(key);
        // Tested before the load, so when rates are compared a run both busy and too short counts
        // as too short, not as busy. It also guards the dereference of test below.
        if (!HasFigure(test, all.rates)) continue;
        if (LeftOutAsBusy(all.runs[index], *test, all.rules)) {
            ++kept.busy;
            continue;
        }
        kept.values.values.push_back(all.rates ? test->rate : test->seconds);
        // Each value gets its sitting in the same step, which keeps the two lists parallel as
        // SessionValues requires. The scaling lists may be shorter, since runs without copies add
        // nothing to them.
        kept.values.sessions.push_back(all.sessions[index]);
        if (test->scaling.copies > 0 && test->scaling.ratio > 0) {
            kept.scaling.values.push_back(test->scaling.ratio);
            kept.scaling.sessions.push_back(all.sessions[index]);
        }
    }
    return kept;
}

// Counts each run that has the test, busy and too short ones included, unlike Values.
int Finished(const QList<RunRecord>& runs, const RunSeries& series, const QString& key) {
    return static_cast<int>(
        std::count_if(series.runs.begin(), series.runs.end(), [&](int index) { return runs[index].Test(key); }));
}

std::vector<double> Scaled(std::vector<double> values, double factor) {
    for (double& value : values) value *= factor;
    return values;
}

std::vector<CopyScaling> Scalings(const QList<RunRecord>& runs, const RunSeries& series, const QString& key) {
    // Busy runs are included here, so the cell's scaling figure can rest on more runs than its
    // scaling ratio, which uses the runs Values kept.
    std::vector<CopyScaling> scalings;
    for (int index : series.runs)
        if (const TestResult* test = runs[index].Test(key)) scalings.push_back(test->scaling);
    return scalings;
}

// The values of one sitting with the spread of the machine's sittings before it.
SessionValues WithHistory(SessionValues values, const std::optional<SittingStart>& start,
                          const EarlierSittings& earlier, const QString& key) {
    if (start) values.earlier = earlier.Of(*start, key);
    return values;
}

// Taken from the first run in the list that has the test, whichever series it belongs to; empty
// when none has it.
QString UnitOf(const QList<RunRecord>& runs, const QString& key) {
    for (const RunRecord& run : runs)
        if (const TestResult* test = run.Test(key)) return test->unit;
    return QString();
}

}  // namespace

QList<SeriesTest> CompareSeries(const QList<RunRecord>& runs, const QList<RunSeries>& series, int reference,
                                CompareBy by, const VerdictRules& rules, const EarlierSittings& earlier) {
    QList<SeriesTest> compared;
    if (reference < 0 || reference >= series.size()) return compared;
    // One entry per series either way, so starts[i] and starts[reference] are valid indices.
    // Without history the entries are all empty and WithHistory leaves the values as they are.
    const QList<std::optional<SittingStart>> starts =
        earlier.Empty() ? QList<std::optional<SittingStart>>(series.size()) : EarlierSittings::Starts(runs, series);
    const RunsAndRules all{runs, SessionOfEachRun(runs), rules, by == CompareBy::RelativeRate};
    for (const TestEntry& work : TestCatalog) {
        const QString key = QString::fromLatin1(work.key);
        SeriesTest test{key, QString::fromLatin1(work.name), UnitOf(runs, key), false, 0, {}};
        const Kept referenceKept = Values(all, series[reference], key);
        test.referenceRan = Finished(runs, series[reference], key) > 0;
        test.referenceMedian = Median(referenceKept.values.values);
        bool anyRan = false;
        for (int i = 0; i < series.size(); ++i) {
            SeriesCell cell;
            const Kept kept = Values(all, series[i], key);
            const std::vector<double>& values = kept.values.values;
            cell.runs = Finished(runs, series[i], key);
            cell.ran = cell.runs > 0;
            cell.busy = kept.busy;
            cell.referenceBusy = referenceKept.busy;
            // What remains after busy and kept runs are taken off: 10 finished, 2 busy and 7
            // values leave 1 too short. Seconds keep such runs, so the count is 0 there.
            cell.tooShort = all.rates ? cell.runs - kept.busy - static_cast<int>(values.size()) : 0;
            cell.variation = RobustVariation(values);
            cell.scaling = ScalingOf(Scalings(runs, series[i], key));
            cell.revision = series[i].revisions.value(key);
            cell.comparable = SameRevision(series[i], series[reference], key);
            // Rates are drawn as a percentage of the reference's median: with a median of 250, a
            // rate of 275 becomes 110. A median of 0 cannot be divided by, so the rates then stay
            // in their own unit. CompareMedians below gets the unscaled values in either case.
            if (!all.rates || test.referenceMedian <= 0)
                cell.figure = BoxOf(values);
            else
                cell.figure = BoxOf(Scaled(values, 100 / test.referenceMedian));
            if (i != reference && cell.comparable) {
                cell.ratio =
                    CompareMedians(WithHistory(kept.values, starts[i], earlier, key),
                                   WithHistory(referenceKept.values, starts[reference], earlier, key), rules.noise);
                // Checked apart from the main ratio, since a test that runs one copy has no
                // scaling values. This interval is not widened by the machine's earlier sittings.
                if (!kept.scaling.values.empty() && !referenceKept.scaling.values.empty())
                    cell.scalingRatio = CompareMedians(kept.scaling, referenceKept.scaling, rules.noise);
            }
            anyRan = anyRan || cell.ran;
            test.cells.append(cell);
        }
        // A test that no series finished is dropped, so the result can be shorter than the
        // catalogue, while the cells of a listed test still match the series one to one.
        if (anyRan) compared.append(test);
    }
    return compared;
}

std::vector<double> VerdictRates(const QList<RunRecord>& runs, const RunSeries& series, const QString& key,
                                 const VerdictRules& rules) {
    std::vector<double> rates;
    // HasFigure comes first because it rejects a null test before LeftOutAsBusy dereferences it.
    for (int index : series.runs)
        if (const TestResult* test = runs[index].Test(key);
            HasFigure(test, true) && !LeftOutAsBusy(runs[index], *test, rules))
            rates.push_back(test->rate);
    return rates;
}
