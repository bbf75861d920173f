/*
 * Turns runs grouped into series into one row per catalogue test, with a cell for each series.
 * CompareSeries collects the series' rates, takes the reference's median rate as 100 %, and leaves
 * medians, quartiles and intervals to the statistics functions. VerdictText then words one
 * finished cell, relying on `ratio` being empty where there was nothing to compare.
 */
#include "core/history/SeriesComparison.h"

#include "core/TestCatalog.h"

#include <QCoreApplication>

namespace {

constexpr std::uint32_t BootstrapSeed = 1;

// Runs without the test are skipped, and with `rates` so are rates of 0 or less, so the result can
// be shorter than the series, or empty. The indexes in `series.runs` must be valid for `runs`;
// they are not checked here.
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

QString Percent(double value) { return QString::number(value, 'f', 1) + QStringLiteral(" %"); }

}  // namespace

QList<SeriesTest> CompareSeries(const QList<RunRecord>& runs, const QList<RunSeries>& series, int reference,
                                CompareBy by) {
    QList<SeriesTest> compared;
    if (reference < 0 || reference >= series.size()) return compared;
    for (const TestEntry& work : TestCatalog) {
        const QString key = QString::fromLatin1(work.key);
        SeriesTest test{key, QString::fromLatin1(work.name), false, {}};
        const std::vector<double> referenceRates = Values(runs, series[reference], key, true);
        test.referenceRan = !referenceRates.empty();
        // Stays 0 when the reference has no rate, and a rate chart's figures are then left empty.
        // With a median of 50 the factor below is 2, so a rate of 60 shows as 120 %.
        const double referenceMedian = FigureOf(referenceRates).median;
        bool anyRan = false;
        for (int i = 0; i < series.size(); ++i) {
            SeriesCell cell;
            const std::vector<double> rates = Values(runs, series[i], key, true);
            cell.ran = !rates.empty();
            cell.comparable = SameRevision(series[i], series[reference], key);
            if (by == CompareBy::Seconds)
                cell.figure = FigureOf(Values(runs, series[i], key, false));
            else if (referenceMedian > 0)
                cell.figure = FigureOf(Scaled(rates, 100 / referenceMedian));
            // Taken from the unscaled rates even when the chart shows seconds, so the verdict is
            // the same in either measure.
            if (i != reference && cell.comparable) cell.ratio = CompareMedians(rates, referenceRates, BootstrapSeed);
            anyRan = anyRan || cell.ran;
            test.cells.append(cell);
        }
        if (anyRan) compared.append(test);
    }
    return compared;
}

QString VerdictText(const SeriesCell& cell, bool isReference) {
    if (!cell.ran) return QCoreApplication::translate("SeriesComparison", "did not run this test");
    if (isReference) return QCoreApplication::translate("SeriesComparison", "reference");
    if (!cell.comparable)
        return QCoreApplication::translate("SeriesComparison", "not comparable: another revision of the test");
    // Only positive rates were collected, so a ratio missing at this point means the reference had
    // none.
    if (!cell.ratio) return QCoreApplication::translate("SeriesComparison", "the reference did not run this test");
    const MedianRatio& ratio = *cell.ratio;
    if (!ratio.hasInterval)
        return QCoreApplication::translate("SeriesComparison", "%1, spread unknown: %n more run(s) needed", nullptr,
                                           ratio.runsNeeded)
            .arg(Percent(ratio.percent));
    const QString interval =
        QStringLiteral("%1 (95 % CI %2 – %3)")
            .arg(Percent(ratio.percent), QString::number(ratio.lower, 'f', 1), Percent(ratio.upper));
    return ratio.WithinNoise()
               ? interval + QStringLiteral(": ") + QCoreApplication::translate("SeriesComparison", "within noise")
               : interval;
}
