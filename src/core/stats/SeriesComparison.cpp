#include "core/stats/SeriesComparison.h"

#include "core/TestCatalog.h"

namespace {

// The rates leave out runs too short to time, whose rate is 0.
std::vector<double> Values(const QList<RunRecord>& runs, const RunSeries& series, const QString& key, bool rates) {
    std::vector<double> values;
    for (int index : series.runs)
        if (const TestResult* test = runs[index].Test(key); test && (!rates || test->rate > 0))
            values.push_back(rates ? test->rate : test->seconds);
    return values;
}

std::vector<double> Scaled(std::vector<double> values, double factor) {
    for (double& value : values) value *= factor;
    return values;
}

std::vector<CopyScaling> Scalings(const QList<RunRecord>& runs, const RunSeries& series, const QString& key) {
    std::vector<CopyScaling> scalings;
    for (int index : series.runs)
        if (const TestResult* test = runs[index].Test(key)) scalings.push_back(test->scaling);
    return scalings;
}

QString UnitOf(const QList<RunRecord>& runs, const QString& key) {
    for (const RunRecord& run : runs)
        if (const TestResult* test = run.Test(key)) return test->unit;
    return QString();
}

}  // namespace

QList<SeriesTest> CompareSeries(const QList<RunRecord>& runs, const QList<RunSeries>& series, int reference,
                                CompareBy by, double noise) {
    QList<SeriesTest> compared;
    if (reference < 0 || reference >= series.size()) return compared;
    const bool rates = by == CompareBy::RelativeRate;
    for (const TestEntry& work : TestCatalog) {
        const QString key = QString::fromLatin1(work.key);
        SeriesTest test{key, QString::fromLatin1(work.name), UnitOf(runs, key), false, 0, {}};
        const std::vector<double> referenceValues = Values(runs, series[reference], key, rates);
        test.referenceRan = !Values(runs, series[reference], key, false).empty();
        test.referenceMedian = Median(referenceValues);
        bool anyRan = false;
        for (int i = 0; i < series.size(); ++i) {
            SeriesCell cell;
            const std::vector<double> values = Values(runs, series[i], key, rates);
            cell.runs = static_cast<int>(Values(runs, series[i], key, false).size());
            cell.ran = cell.runs > 0;
            cell.tooShort = rates ? cell.runs - static_cast<int>(values.size()) : 0;
            cell.scaling = ScalingOf(Scalings(runs, series[i], key));
            cell.revision = series[i].revisions.value(key);
            cell.comparable = SameRevision(series[i], series[reference], key);
            if (!rates)
                cell.figure = BoxOf(values);
            else
                cell.figure = BoxOf(test.referenceMedian > 0 ? Scaled(values, 100 / test.referenceMedian) : values);
            if (i != reference && cell.comparable) cell.ratio = CompareMedians(values, referenceValues, noise);
            anyRan = anyRan || cell.ran;
            test.cells.append(cell);
        }
        if (anyRan) compared.append(test);
    }
    return compared;
}
