/*
 * Checks the statistics behind comparing two series of measurements, from quartiles and spread up
 * to the verdict on the ratio of two medians and its wording. Small tables with results worked out
 * by hand cover the exact cases. What holds only statistically is tested by simulation: Draws
 * produces random series, the comparison judges many pairs, and the share of certain verdicts has
 * to fall within given limits. The random engines have fixed seeds, so a run can be repeated, but
 * one more, one fewer or a reordered draw changes the values after it and with them the counts.
 * The wording is tested on cells filled in by hand, independently of the comparison.
 */
#include "core/stats/MedianComparison.h"
#include "core/stats/Outliers.h"
#include "core/stats/Quantiles.h"
#include "core/stats/Spread.h"
#include "core/stats/Verdict.h"

#include <QtTest>

#include <functional>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Values = std::vector<double>;

// Values around a centre with a relative spread, normally distributed (Box-Muller on the standard's engine, so
// that the draws are the same with every library).
class Draws {
public:
    // One engine feeds all the methods, so what a call returns depends on the draws made before it
    // on the same object.
    explicit Draws(std::uint32_t seed) : engine_(seed) {}
    double Normal() {
        // The engine yields 0 to 4294967295. Adding 1 and dividing by 2^32 + 1 keeps u strictly
        // between 0 and 1, so the logarithm below is finite and not positive. v may be 0 but does
        // not reach 1.
        const double u = (static_cast<double>(engine_()) + 1) / 4294967297.0;
        const double v = static_cast<double>(engine_()) / 4294967296.0;
        // Uses the cosine half of the Box-Muller pair and drops the sine half, so each value costs
        // exactly two engine draws.
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * 3.14159265358979323846 * v);
    }
    Values Series(int n, double centre, double spread) {
        Values values;
        // The spread is relative to the centre: centre 100, spread 0.10 and a draw of 1.5 give
        // 115.
        for (int i = 0; i < n; ++i) values.push_back(centre * (1 + spread * Normal()));
        return values;
    }
    // Sittings whose machine state shifts each sitting's level by `sessionSpread`, with `runNoise` from run to run.
    SessionValues Sessions(int sessions, int runs, double centre, double sessionSpread, double runNoise) {
        SessionValues values;
        for (int s = 0; s < sessions; ++s) {
            // Drawn once per sitting and shared by its runs. With centre 100 and a spread of 0.03,
            // a draw of 1 gives level 103; a run noise of 0.01 and a draw of -1 then give 101.97.
            // The draw is used up even when sessionSpread is 0.
            const double level = centre * (1 + sessionSpread * Normal());
            for (int r = 0; r < runs; ++r) {
                values.values.push_back(level * (1 + runNoise * Normal()));
                // Runs parallel to values: entry i names the sitting that value i belongs to, so
                // both lists must grow together. Numbering starts at 0 in each call.
                values.sessions.push_back(s);
            }
        }
        return values;
    }
    // A busy machine: one run in five about 15 % slower.
    Values Busy(int n, double centre) {
        Values values = Series(n, centre, 0.02);
        // The slowdown lowers the value, 100 becoming 85, so these values are rates and not times.
        // It is applied after the whole series has been drawn, with one further engine draw per
        // value.
        for (double& value : values)
            if (engine_() % 5 == 0) value *= 0.85;
        return values;
    }

private:
    std::mt19937 engine_;
};

// How many of the trials' comparisons come out as one of the differences.
int Differences(const std::function<std::pair<Values, Values>()>& draw, int trials,
                std::initializer_list<Difference> counted) {
    int found = 0;
    for (int i = 0; i < trials; ++i) {
        const auto [series, reference] = draw();
        // Leaves the threshold to CompareMedians' own default. A pair that yields no ratio still
        // counts as a trial, but not as found.
        const std::optional<MedianRatio> ratio = CompareMedians(series, reference);
        if (ratio && std::find(counted.begin(), counted.end(), ratio->difference) != counted.end()) ++found;
    }
    return found;
}

// How many of the trials' two-level comparisons come out as one of the differences.
int SessionDifferences(const std::function<std::pair<SessionValues, SessionValues>()>& draw, int trials,
                       const QList<int>& counted, double noise) {
    int found = 0;
    for (int i = 0; i < trials; ++i) {
        const auto [series, reference] = draw();
        // Unlike in Differences, the threshold is passed in, since the table varies it, and the
        // values carry their sittings, so the comparison can resample on both levels.
        const std::optional<MedianRatio> ratio = CompareMedians(series, reference, noise);
        if (ratio && counted.contains(int(ratio->difference))) ++found;
    }
    return found;
}

// A cell with a verdict: the series' and the reference's medians and the interval of their ratio.
SeriesCell Compared(double median, double reference, double lower, double upper, Difference difference) {
    SeriesCell cell;
    cell.ran = true;
    // Matches the reference revision 1 that verdictTexts passes, so that the revisions agree
    // unless a row changes this.
    cell.revision = 1;
    MedianRatio ratio;
    ratio.median = median;
    ratio.referenceMedian = reference;
    // Derived from the medians, 877 and 1000 giving 0.877, while the bounds are taken over as
    // given. A row can thus pair a ratio with whatever interval its text needs.
    ratio.ratio = median / reference;
    ratio.lower = lower;
    ratio.upper = upper;
    ratio.difference = difference;
    cell.ratio = ratio;
    return cell;
}

}  // namespace

// Lets the test tables carry these types in addColumn and QFETCH. The macro specialises a Qt
// template and therefore has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(SeriesCell)
Q_DECLARE_METATYPE(CompareBy)

class StatsTest : public QObject {
    Q_OBJECT

private slots:
    void figures_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<std::vector<double>>("figure");  // runs, median, quartiles, min, max
        QTest::newRow("none") << std::vector<double>{} << std::vector<double>{0, 0, 0, 0, 0, 0};
        QTest::newRow("one") << std::vector<double>{5} << std::vector<double>{1, 5, 5, 5, 5, 5};
        QTest::newRow("five, unsorted") << std::vector<double>{5, 1, 4, 2, 3} << std::vector<double>{5, 3, 2, 4, 1, 5};
        // Quartiles are interpolated between neighbours at position 0.25 * (n - 1) of the sorted
        // values, counted from 0. For four values that is 0.75, between 1 and 2, giving 1.75; the
        // upper one sits at 2.25 and gives 3.25.
        QTest::newRow("four") << std::vector<double>{1, 2, 3, 4} << std::vector<double>{4, 2.5, 1.75, 3.25, 1, 4};
        // Sorted this is 1, 2, 4, 4, 7, 9. Position 1.25 gives 2 + 0.25 * 2 = 2.5 and position
        // 3.75 gives 4 + 0.75 * 3 = 6.25.
        QTest::newRow("six, unsorted, repeated")
            << std::vector<double>{4, 9, 1, 4, 7, 2} << std::vector<double>{6, 4, 2.5, 6.25, 1, 9};
        // The middle two are 0.3 and 1e300, so the median is 5e299, while the lower quartile, 0.1
        // + 0.75 * 0.2 = 0.25, must come out undisturbed by the huge values beside it.
        QTest::newRow("two middles far apart")
            << std::vector<double>{0.1, 1e300, 0.3, 3e300} << std::vector<double>{4, 5e299, 0.25, 1.5e300, 0.1, 3e300};
    }
    void figures() {
        QFETCH(std::vector<double>, values);
        QFETCH(std::vector<double>, figure);
        const BoxFigure f = BoxOf(values);
        QCOMPARE((std::vector<double>{double(f.runs), f.median, f.lowerQuartile, f.upperQuartile, f.min, f.max}),
                 figure);
        // the median picked in place is the sorted values' one, to the bit
        QVERIFY(Median(values) == f.median);
    }

    void spreadOfValues_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("deviation");
        QTest::newRow("none") << QList<double>{} << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("one value has no spread") << QList<double>{2.5} << 2.5 << 2.5 << 2.5 << 0.0;
        // The deviation is the sample's, divided by n - 1 and then by the mean: the squares add up
        // to 2, 2 / 2 = 1, the root is 1, and 1 / 2 gives 0.5.
        QTest::newRow("odd count, unsorted") << QList<double>{3, 1, 2} << 2.0 << 1.0 << 3.0 << 0.5;
        // Mean 2.5, squares 2.25 + 0.25 + 0.25 + 2.25 = 5, divided by 3; the root over the mean is
        // the expected spread.
        QTest::newRow("even count: mean of the middle two")
            << QList<double>{4, 1, 3, 2} << 2.5 << 1.0 << 4.0 << std::sqrt(5.0 / 3.0) / 2.5;
        QTest::newRow("equal values") << QList<double>{7, 7, 7} << 7.0 << 7.0 << 7.0 << 0.0;
        // The relative spread divides by the mean, so a mean of 0 needs a case of its own; without
        // it the result would be 0 / 0, which is not a number.
        QTest::newRow("zero mean keeps the spread at zero") << QList<double>{0, 0} << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void spreadOfValues() {
        QFETCH(QList<double>, values);
        QFETCH(double, median);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, deviation);
        const Spread spread = SpreadOf(std::vector<double>(values.begin(), values.end()));
        QCOMPARE(spread.median, median);
        QCOMPARE(spread.min, min);
        QCOMPARE(spread.max, max);
        // An absolute tolerance, because several rows expect 0, where a relative comparison would
        // leave no room for rounding.
        QVERIFY(qAbs(spread.relativeDeviation - deviation) < 1e-12);
    }

    void outliers_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("outliers");
        QTest::newRow("none") << std::vector<double>{} << 0;
        QTest::newRow("steady") << std::vector<double>{1.00, 1.01, 0.99, 1.02, 1.00} << 0;
        QTest::newRow("one far off") << std::vector<double>{1.00, 1.01, 0.99, 1.02, 1.00, 1.60} << 1;
        // Values count on either side of the bulk, and two of them among seven must not widen the
        // yardstick so far that they hide each other.
        QTest::newRow("two far off, both sides") << std::vector<double>{0.2, 1.00, 1.01, 0.99, 1.02, 1.00, 1.9} << 2;
        // Four of the five values are equal, so the middle of the series has no spread. Any limit
        // scaled by that spread would flag the smallest deviation, so none is counted, not even
        // the 5.
        QTest::newRow("most alike: no spread to judge by") << std::vector<double>{1, 1, 1, 1, 5} << 0;
    }
    void outliers() {
        QFETCH(std::vector<double>, values);
        QFETCH(int, outliers);
        QCOMPARE(OutlierCount(values), outliers);
    }

    void medianRatios_data() {
        QTest::addColumn<Values>("series");
        QTest::addColumn<Values>("reference");
        QTest::addColumn<double>("noise");
        QTest::addColumn<int>("difference");
        QTest::addColumn<int>("runsNeeded");  // of the series, of the reference
        QTest::addColumn<int>("referenceRunsNeeded");
        // Ten values from 96 to 104 with a median of exactly 100: enough scatter to leave a ±2 %
        // question open, but not a ±10 % one.
        const Values noisy{100, 104, 97, 101, 99, 103, 98, 102, 96, 100};
        // Five values within 0.1 of the centre: the interval is so narrow that the distance of the
        // centres and the threshold alone settle the verdict.
        const auto near = [](double centre) { return Values{centre - 0.1, centre, centre + 0.1, centre, centre}; };
        const int higher = int(Difference::Higher), lower = int(Difference::Lower);
        const int within = int(Difference::WithinNoise), more = int(Difference::MoreRunsNeeded);
        const int inconclusive = int(Difference::Inconclusive), notFinite = int(Difference::NotFinite);
        // a spread of ±4 % cannot show that two medians lie within ±2 % of each other
        QTest::newRow("the same machine twice: inconclusive")
            << noisy << Values{101, 98, 103, 99, 100, 97, 102} << 0.02 << inconclusive << 0 << 0;
        QTest::newRow("identical noisy series: inconclusive") << noisy << noisy << 0.02 << inconclusive << 0 << 0;
        // The same data as in the row before; only the threshold is wider, so that the whole
        // interval now fits inside it.
        QTest::newRow("identical noisy series, ±10 %: within") << noisy << noisy << 0.10 << within << 0 << 0;
        // 1e308 / 1e-308 is beyond the largest double and becomes infinity. A result is still
        // returned, but it has no usable bounds, so the test skips the interval check for it.
        QTest::newRow("overflowing ratio: no verdict")
            << Values(5, 1e308) << Values(5, 1e-308) << 0.02 << notFinite << 0 << 0;
        QTest::newRow("equal values 0.1 % apart") << Values(5, 100.1) << Values(5, 100.0) << 0.02 << within << 0 << 0;
        QTest::newRow("clearly higher") << Values{130, 131, 129, 132, 130} << noisy << 0.02 << higher << 0 << 0;
        QTest::newRow("clearly lower") << Values{60, 61, 59, 62, 60} << noisy << 0.02 << lower << 0 << 0;
        // The ratio is 1.015 here and in the next row. It lies within 0.98 to 1.02, so ±2 % calls
        // it noise, but above 1.01, so ±1 % calls it a difference.
        QTest::newRow("1.5 % higher: within ±2 %") << near(101.5) << near(100) << 0.02 << within << 0 << 0;
        QTest::newRow("1.5 % higher: beyond ±1 %") << near(101.5) << near(100) << 0.01 << higher << 0 << 0;
        QTest::newRow("1.5 % lower: beyond ±1 %") << near(98.5) << near(100) << 0.01 << lower << 0 << 0;
        QTest::newRow("no threshold: any clear difference") << near(100.5) << near(100) << 0.0 << higher << 0 << 0;
        // A verdict takes five runs on each side, and the shortfall is reported per side: four
        // runs lack 1, three lack 2, two lack 3, and the ten of the reference lack none.
        QTest::newRow("four runs against ten") << Values{60, 61, 59, 62} << noisy << 0.02 << more << 1 << 0;
        QTest::newRow("three against two") << Values{100, 101, 99} << Values{100, 101} << 0.02 << more << 2 << 3;
    }
    void medianRatios() {
        QFETCH(Values, series);
        QFETCH(Values, reference);
        QFETCH(double, noise);
        QFETCH(int, difference);
        QFETCH(int, runsNeeded);
        QFETCH(int, referenceRunsNeeded);
        const std::optional<MedianRatio> ratio = CompareMedians(series, reference, noise);
        // Too few runs or an overflow still give a result, with the reason in difference; no
        // result at all is left to the cases in noReferenceNoRatio.
        QVERIFY(ratio);
        QCOMPARE(int(ratio->difference), difference);
        QCOMPARE(ratio->runsNeeded, runsNeeded);
        QCOMPARE(ratio->referenceRunsNeeded, referenceRunsNeeded);
        QCOMPARE(ratio->ratio, Median(series) / Median(reference));
        if (ratio->difference != Difference::MoreRunsNeeded && ratio->difference != Difference::NotFinite)
            QVERIFY(ratio->lower <= ratio->ratio && ratio->ratio <= ratio->upper);
        if (ratio->difference == Difference::Inconclusive) {
            // the runs can tell no less than the threshold plus the interval's wider half
            QVERIFY(ratio->resolvable > noise + (ratio->upper - ratio->lower) / 2 / ratio->ratio);
            // The runs at hand did not settle the question, so the estimate has to ask for more
            // than the longer series already has.
            QVERIFY(ratio->runsToResolve > static_cast<int>(std::max(series.size(), reference.size())));
        }
    }

    // Sittings of a machine differ more than runs within one; resampling both levels keeps false alarms rare
    // while a real difference is still found.
    void twoLevelComparisons_data() {
        QTest::addColumn<int>("sessions");  // of each side
        QTest::addColumn<int>("runs");      // in each sitting
        QTest::addColumn<double>("sessionSpread");
        QTest::addColumn<double>("runNoise");
        QTest::addColumn<double>("trueRatio");
        QTest::addColumn<double>("noise");
        QTest::addColumn<QList<int>>("counted");
        // The share of trials, in percent, whose verdict is among those counted has to lie between
        // these two, both included.
        QTest::addColumn<int>("lowestPercent");
        QTest::addColumn<int>("highestPercent");
        const QList<int> alarms{int(Difference::Higher), int(Difference::Lower)};
        const QList<int> higher{int(Difference::Higher)};
        QTest::newRow("equal, 4 sessions of 5, offsets 3 %")
            << 4 << 5 << 0.03 << 0.01 << 1.0 << 0.02 << alarms << 0 << 5;
        // 1.15 is the true ratio of the centres. At least 160 of the 200 trials must find it,
        // which keeps the comparison from buying few false alarms by hardly ever deciding.
        QTest::newRow("15 % faster, 4 sessions of 5, offsets 3 %")
            << 4 << 5 << 0.03 << 0.01 << 1.15 << 0.02 << higher << 80 << 100;
        QTest::newRow("equal, 2 sessions of 10, offsets 3 %")
            << 2 << 10 << 0.03 << 0.01 << 1.0 << 0.02 << alarms << 0 << 5;
        QTest::newRow("equal, 10 sessions of 2, offsets 3 %")
            << 10 << 2 << 0.03 << 0.01 << 1.0 << 0.02 << alarms << 0 << 5;
        // with no threshold, how often the interval misses the true ratio of 1: at most the 5 % a 95 % interval allows
        QTest::newRow("equal, 4 sessions of 5, no threshold")
            << 4 << 5 << 0.03 << 0.01 << 1.0 << 0.0 << alarms << 0 << 5;
        // With five runs this scattered, no trial at all may claim that the medians agree within
        // ±2 %; the next row demands that nearly all of them admit they cannot tell.
        QTest::newRow("equal, 5 runs each, noise 25 %: never within noise")
            << 1 << 5 << 0.0 << 0.25 << 1.0 << 0.02 << QList<int>{int(Difference::WithinNoise)} << 0 << 0;
        QTest::newRow("equal, 5 runs each, noise 25 %: inconclusive")
            << 1 << 5 << 0.0 << 0.25 << 1.0 << 0.02 << QList<int>{int(Difference::Inconclusive)} << 95 << 100;
    }
    void twoLevelComparisons() {
        QFETCH(int, sessions);
        QFETCH(int, runs);
        QFETCH(double, sessionSpread);
        QFETCH(double, runNoise);
        QFETCH(double, trueRatio);
        QFETCH(double, noise);
        QFETCH(QList<int>, counted);
        QFETCH(int, lowestPercent);
        QFETCH(int, highestPercent);
        constexpr int Trials = 200;
        // The seed comes from the shape of the data, 405 for 4 sessions of 5. Rows that share
        // shape, spreads and true ratio therefore judge the same draws and differ only in
        // threshold or in the verdicts counted.
        Draws draws(static_cast<std::uint32_t>(sessions * 100 + runs));
        const int found = SessionDifferences(
            [&] {
                // Braces evaluate their elements from left to right, so the series is drawn before
                // the reference. With parentheses or make_pair the order would be open and the
                // values could differ between compilers.
                return std::pair{draws.Sessions(sessions, runs, 100 * trueRatio, sessionSpread, runNoise),
                                 draws.Sessions(sessions, runs, 100, sessionSpread, runNoise)};
            },
            Trials, counted, noise);
        const QString said = QStringLiteral("%1 of %2").arg(found).arg(Trials);
        // Both sides are multiplied out, so no integer division rounds the limit: for 5 % of 200
        // trials, 10 alarms pass (1000 <= 1000) and 11 do not.
        QVERIFY2(found * 100 >= lowestPercent * Trials && found * 100 <= highestPercent * Trials, qPrintable(said));
    }

    // One sitting each: the interval holds the runs' spread alone, and says so.
    void sessionsAreCounted() {
        Draws draws(7);
        // The order in which two function arguments are evaluated is open, so which side gets the
        // first draws may vary. Only counts are checked here, and these do not depend on the
        // values.
        const std::optional<MedianRatio> one =
            CompareMedians(draws.Sessions(1, 8, 100, 0, 0.01), draws.Sessions(1, 6, 100, 0, 0.01));
        QVERIFY(one);
        QCOMPARE(one->sessions, 1);
        QCOMPARE(one->referenceSessions, 1);
        const std::optional<MedianRatio> several =
            CompareMedians(draws.Sessions(3, 4, 100, 0.03, 0.01), draws.Sessions(4, 2, 100, 0.03, 0.01));
        QVERIFY(several);
        QCOMPARE(several->sessions, 3);
        QCOMPARE(several->referenceSessions, 4);
        // Runs are totals over the sittings: 3 sittings of 4 make 12, 4 sittings of 2 make 8.
        QCOMPARE(several->runs, 12);
        QCOMPARE(several->referenceRuns, 8);
    }

    // One sitting each cannot show how far sittings lie apart; the machine's earlier sittings can. Given their
    // spread, false alarms stay rare; fewer than three earlier sittings widen nothing. Where that spread alone is
    // wider than the threshold, more runs of the one sitting would not resolve it: only more sittings would.
    void historyWidensOneSitting_data() {
        QTest::addColumn<int>("earlierSittings");
        QTest::addColumn<double>("trueRatio");
        QTest::addColumn<QList<int>>("counted");
        QTest::addColumn<int>("lowestPercent");
        QTest::addColumn<int>("highestPercent");
        const QList<int> alarms{int(Difference::Higher), int(Difference::Lower)};
        // A lower limit on false alarms: without history, sittings offset by 3 % must be called
        // different in at least 60 of 200 trials. This shows that the later row's low rate comes
        // from the history and not from the data.
        QTest::newRow("equal, no history") << 0 << 1.0 << alarms << 30 << 100;
        QTest::newRow("equal, 2 earlier sittings: not widened") << 2 << 1.0 << alarms << 30 << 100;
        QTest::newRow("equal, 5 earlier sittings") << 5 << 1.0 << alarms << 0 << 5;
        QTest::newRow("25 % faster, 5 earlier sittings")
            << 5 << 1.25 << QList<int>{int(Difference::Higher)} << 80 << 100;
    }
    void historyWidensOneSitting() {
        QFETCH(int, earlierSittings);
        QFETCH(double, trueRatio);
        QFETCH(QList<int>, counted);
        QFETCH(int, lowestPercent);
        QFETCH(int, highestPercent);
        constexpr int Trials = 200;
        constexpr double Offsets = 0.03;
        // Both rows with 5 earlier sittings share a seed, so the faster one sees the same random
        // offsets around a higher centre.
        Draws draws(static_cast<std::uint32_t>(earlierSittings));
        int found = 0;
        for (int i = 0; i < Trials; ++i) {
            // Two statements, so that the series is drawn before the reference.
            SessionValues series = draws.Sessions(1, 5, 100 * trueRatio, Offsets, 0.01);
            SessionValues reference = draws.Sessions(1, 5, 100, Offsets, 0.01);
            // Both sides get the same history, as sittings of one machine would have; its spread
            // is the very offset the sittings are drawn with.
            series.earlier = reference.earlier = SittingSpread{earlierSittings, Offsets};
            const MedianRatio ratio = *CompareMedians(series, reference);
            const bool widened = earlierSittings >= SittingSpread::SittingsForSpread;
            // History too short to be used is reported as 0 and not by its length, so two earlier
            // sittings give the same figure as none.
            QCOMPARE(ratio.earlierSessions, widened ? earlierSittings : 0);
            QCOMPARE(ratio.referenceEarlierSessions, ratio.earlierSessions);
            // The sittings' spread of 3 % is wider than the threshold here, so further runs in the
            // same sitting cannot settle it: runsToResolve is 0, and the advice is a number of
            // sittings above the one at hand.
            if (widened && ratio.difference == Difference::Inconclusive) {
                QVERIFY(ratio.sessionsToResolve > 1);
                QCOMPARE(ratio.runsToResolve, 0);
            }
            if (counted.contains(int(ratio.difference))) ++found;
        }
        const QString said = QStringLiteral("%1 of %2").arg(found).arg(Trials);
        QVERIFY2(found * 100 >= lowestPercent * Trials && found * 100 <= highestPercent * Trials, qPrintable(said));
    }

    // The interval of the same values is the same whatever their order, to the last bit.
    void anyOrderGivesTheSameInterval() {
        Values series{101.2, 99.8, 103.5, 100.4, 98.9, 102.2, 100.9, 99.1};
        Values reference{100.3, 97.6, 99.9, 101.8, 98.4, 100.0, 99.2};
        // Resampling picks values by position, so with a fixed sequence of picks a different order
        // of the input would give other bounds unless the order is levelled out first.
        const MedianRatio first = *CompareMedians(series, reference);
        // std::shuffle may order the values differently with another library; that does no harm,
        // as the result has to hold for any order.
        std::mt19937 shuffle(3);
        for (int i = 0; i < 20; ++i) {
            std::shuffle(series.begin(), series.end(), shuffle);
            std::shuffle(reference.begin(), reference.end(), shuffle);
            const MedianRatio again = *CompareMedians(series, reference);
            QCOMPARE(again.lower, first.lower);
            QCOMPARE(again.upper, first.upper);
        }
    }

    void noReferenceNoRatio() {
        // No ratio exists when either side is empty or when the reference's median is 0, which
        // would be the divisor. Callers have to test the result before using it.
        QVERIFY(!CompareMedians({1, 2, 3, 4, 5}, {}));
        QVERIFY(!CompareMedians({}, {1, 2, 3, 4, 5}));
        QVERIFY(!CompareMedians({1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}));
    }

    // Series drawn from one distribution: at most 5 % of the comparisons may call one faster or slower.
    void falseAlarmsAreRare_data() {
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("busy");
        for (int n : {5, 10, 30}) {
            // addRow formats like printf, so the doubled percent sign prints a single one.
            QTest::addRow("%d runs, 10 %% spread", n) << n << false;
            QTest::addRow("%d runs, a busy machine", n) << n << true;
        }
    }
    void falseAlarmsAreRare() {
        QFETCH(int, runs);
        QFETCH(bool, busy);
        constexpr int Trials = 100;
        // Seeded with the run count: the steady and the busy row start from the same engine state
        // but use it differently.
        Draws draws(static_cast<std::uint32_t>(runs));
        const auto draw = [&] {
            return busy ? std::pair{draws.Busy(runs, 100), draws.Busy(runs, 100)}
                        : std::pair{draws.Series(runs, 100, 0.10), draws.Series(runs, 100, 0.10)};
        };
        // Both directions count, since with equal distributions any claimed difference is a false
        // alarm. At most 5 of the 100 trials may raise one.
        const int alarms = Differences(draw, Trials, {Difference::Higher, Difference::Lower});
        QVERIFY2(alarms <= Trials * 5 / 100, qPrintable(QStringLiteral("%1 of %2").arg(alarms).arg(Trials)));
    }

    // A true 10 % difference at 10 runs each with a 3 % spread is found, in its direction, nearly every time.
    void aTrueDifferenceIsFound() {
        constexpr int Trials = 100;
        Draws draws(10);
        const int found = Differences(
            [&] {
                // Medians around 110 against 100, a true ratio of 1.1. Only Higher is counted
                // below, so a difference found in the wrong direction counts as a miss.
                return std::pair{draws.Series(10, 110, 0.03), draws.Series(10, 100, 0.03)};
            },
            Trials, {Difference::Higher});
        QVERIFY2(found >= Trials * 95 / 100, qPrintable(QStringLiteral("%1 of %2").arg(found).arg(Trials)));
    }

    void verdictTexts_data() {
        QTest::addColumn<SeriesCell>("cell");
        QTest::addColumn<bool>("referenceRan");
        QTest::addColumn<CompareBy>("by");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        const CompareBy rate = CompareBy::RelativeRate;
        const CompareBy seconds = CompareBy::Seconds;
        // The ratio 0.877 reads as 1 - 0.877 = 12.3 % slower. Below 1 the bounds change places:
        // 0.902 gives the smaller figure, 9.8, and 0.851 the larger, 14.9.
        QTest::newRow("slower by rate")
            << Compared(877, 1000, 0.851, 0.902, Difference::Lower) << true << rate
            << "desk-b is 12.3 % slower than desk-a (95 % CI 9.8–14.9 %): 877.0 MB/s against 1000.0 MB/s"
            << "slower";
        QTest::newRow("faster by rate") << Compared(1610, 1000, 1.522, 2.056, Difference::Higher) << true << rate
                                        << "desk-b is 61.0 % faster than desk-a (95 % CI 52.2–105.6 %): 1610.0 MB/s "
                                           "against 1000.0 MB/s"
                                        << "faster";
        // For times the direction turns round: a ratio above 1 means more time, so Higher yields
        // the word "slower" here and "faster" for rates.
        QTest::newRow("more time by seconds")
            << Compared(1.14, 1.0, 1.112, 1.169, Difference::Higher) << true << seconds
            << "desk-b takes 14.0 % more time than desk-a (95 % CI 11.2–16.9 %): 1.140 s against 1.000 s"
            << "slower";
        QTest::newRow("less time by seconds")
            << Compared(0.9, 1.0, 0.85, 0.95, Difference::Lower) << true << seconds
            << "desk-b takes 10.0 % less time than desk-a (95 % CI 5.0–15.0 %): 0.900 s against 1.000 s"
            << "faster";
        // Rounded to one digit, 1.02004 would read 2.0 %, as if the bound lay on the ±2 %
        // threshold; it gets further digits until it shows as beyond it.
        QTest::newRow("a bound near the threshold gets its digits")
            << Compared(1040, 1000, 1.02004, 1.06, Difference::Higher) << true << rate
            << "desk-b is 4.0 % faster than desk-a (95 % CI 2.004–6.0 %): 1040.0 MB/s against 1000.0 MB/s"
            << "faster";
        QTest::newRow("within noise") << Compared(1003, 1000, 0.99, 1.02, Difference::WithinNoise) << true << rate
                                      << "within noise (±2 %): ratio 1.003 (95 % CI 0.990–1.020)"
                                      << "within noise";
        // Streaming a cell into a row stores a copy, so unsure can be altered for the next row
        // without touching the one already added.
        SeriesCell unsure = Compared(950, 1000, 0.8, 1.1, Difference::Inconclusive);
        unsure.ratio->runs = unsure.ratio->referenceRuns = 5;
        unsure.ratio->resolvable = 0.17;
        unsure.ratio->runsToResolve = 281;
        QTest::newRow("inconclusive: what the runs could tell")
            << unsure << true << rate
            << "inconclusive (±2 %): ratio 0.950 (95 % CI 0.800–1.100); differences under 17 % cannot be told "
               "apart with 5 and 5 runs; about 281 runs each would resolve ±2 %"
            << "inconclusive";
        unsure.busy = 3;
        unsure.referenceBusy = 1;
        unsure.ratio->sessions = unsure.ratio->referenceSessions = 1;
        unsure.ratio->resolvable = 0.025;
        // 0 means that no number of runs can be named, and the text then leaves out its advice on
        // further runs.
        unsure.ratio->runsToResolve = 0;
        QTest::newRow("busy runs left out, one session each")
            << unsure << true << rate
            << "inconclusive (±2 %): ratio 0.950 (95 % CI 0.800–1.100); differences under 2.5 % cannot be told "
               "apart with 5 and 5 runs; busy runs left out (other programs busy): 3 of desk-b, 1 of desk-a; one "
               "session each: a difference between two sessions of the same machine is not ruled out"
            << "inconclusive";
        SeriesCell overflow = Compared(1e308, 1e-308, 0, 0, Difference::NotFinite);
        QTest::newRow("no finite ratio") << overflow << true << rate
                                         << "not comparable: the figures give no finite ratio"
                                         << "not comparable";
        SeriesCell few = Compared(1000, 1000, 0, 0, Difference::MoreRunsNeeded);
        few.ratio->runsNeeded = 2;
        few.ratio->referenceRunsNeeded = 1;
        QTest::newRow("more runs of both")
            << few << true << rate << "more runs needed: 2 more of desk-b, 1 more of desk-a"
            << "more runs needed";
        // A side that lacks no runs is not mentioned, so the text names desk-b alone.
        few.ratio->referenceRunsNeeded = 0;
        QTest::newRow("more runs of one") << few << true << seconds << "more runs needed: 2 more of desk-b"
                                          << "more runs needed";
        few.busy = 3;
        QTest::newRow("more runs, busy ones left out")
            << few << true << rate
            << "more runs needed: 2 more of desk-b; busy runs left out (other programs busy): 3 of desk-b"
            << "more runs needed";
        // Put back to 0 because the cells below are copied from few and must not bring the busy
        // runs along.
        few.busy = 0;
        // Other revisions rule out a comparison whatever the values are, so there is no ratio. The
        // text names the reference's revision first: 1 from the call in verdictTexts, then 2 from
        // the cell.
        SeriesCell other = few;
        other.comparable = false;
        other.revision = 2;
        other.ratio.reset();
        QTest::newRow("another revision") << other << true << rate << "not comparable: test revision 1 vs 2"
                                          << "not comparable";
        SeriesCell notRun;
        QTest::newRow("the series did not run it") << notRun << true << rate << "desk-b did not run this test"
                                                   << "not run";
        // The cell itself has run; what is missing is the reference, which only the referenceRan
        // argument can tell.
        SeriesCell alone = few;
        alone.ratio.reset();
        QTest::newRow("the reference did not run it") << alone << false << rate << "desk-a did not run this test"
                                                      << "not run";
    }
    void verdictTexts() {
        QFETCH(SeriesCell, cell);
        QFETCH(bool, referenceRan);
        QFETCH(CompareBy, by);
        QFETCH(QString, text);
        QFETCH(QString, word);
        // The same unit goes in for each row, but the rows compared by seconds expect "s", so the
        // unit matters only for rates.
        QCOMPARE(VerdictText(cell, {QStringLiteral("desk-b"), QStringLiteral("desk-a"), 1, referenceRan}, by,
                             QStringLiteral("MB/s")),
                 text);
        // The word is worked out from the verdict and not cut out of the text, so the two could
        // drift apart; checking both on one cell keeps them in step.
        QCOMPARE(VerdictWord(VerdictOf(cell, referenceRan, by)), word);
    }
};

QTEST_MAIN(StatsTest)
#include "test_stats.moc"
