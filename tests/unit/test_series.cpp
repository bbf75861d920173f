/*
 * Checks how run records are sorted into series and how those series are then compared test by
 * test. GroupIntoSeries by default puts together complete runs of the same machine, program
 * version and test revision, and each series keeps indexes into the list of runs it was given.
 * CompareSeries takes that list again along with the series and the position of the reference, so
 * the list must keep its order between the two calls.
 */
#include "core/history/RunSeries.h"
#include "core/stats/SeriesComparison.h"

#include <QtTest>

namespace {

// Each record holds one integer test, 0.3 s long with a rate of 1, so two records differ just in
// what the caller passes. Tests that need another time or rate overwrite tests[0].
RunRecord Run(const QString& pc, const QString& version, int revision, bool complete = true) {
    RunRecord run;
    run.complete = complete;
    run.pcName = pc;
    run.programVersion = version;
    run.machine.processor = QStringLiteral("Fake Processor");
    run.tests = {{QStringLiteral("integer"), 3, 0.3, 1, QStringLiteral("KInOp/sec"), false, revision, -1}};
    return run;
}

// A fresh machine of a lab: no PC name set, the same processor as its neighbours.
RunRecord RunOn(const QString& machineId, const QString& host) {
    RunRecord run = Run(QString(), QStringLiteral("1.20"), 1);
    run.machineId = machineId;
    run.host = host;
    return run;
}

// Writes each series as its run indexes joined by commas: runs 0 and 2 together and 1 alone become
// "0,2" and "1".
QStringList Grouping(const QList<RunSeries>& series) {
    QStringList groups;
    for (const RunSeries& s : series) {
        QStringList members;
        for (int run : s.runs) members << QString::number(run);
        groups << members.join(QLatin1Char(','));
    }
    return groups;
}

}  // namespace

class SeriesGroupingTest : public QObject {
    Q_OBJECT

private slots:
    void grouping_data() {
        QTest::addColumn<QList<RunRecord>>("runs");
        QTest::addColumn<QStringList>("groups");
        const RunRecord a = Run("desk", "1.20", 1);
        QTest::newRow("one machine") << QList<RunRecord>{a, a, a} << QStringList{"0,1,2"};
        // Series come in the order of their first run, and a run joins its series across others in
        // between.
        QTest::newRow("two machines interleaved")
            << QList<RunRecord>{a, Run("lap", "1.20", 1), a} << QStringList{"0,2", "1"};
        QTest::newRow("another version") << QList<RunRecord>{a, Run("desk", "1.21", 1)} << QStringList{"0", "1"};
        QTest::newRow("another revision") << QList<RunRecord>{a, Run("desk", "1.20", 2), a} << QStringList{"0,2", "1"};
        QTest::newRow("stopped runs left out")
            << QList<RunRecord>{a, Run("desk", "1.20", 1, false), a} << QStringList{"0,2"};
        QTest::newRow("only stopped") << QList<RunRecord>{Run("desk", "1.20", 1, false)} << QStringList{};
        QTest::newRow("same processor, two machine ids")
            << QList<RunRecord>{RunOn("id-1", "lab-01"), RunOn("id-4", "lab-04"), RunOn("id-1", "lab-01")}
            << QStringList{"0,2", "1"};
        // The machine id decides, not the host name: two hosts with one id stay together, while
        // two ids with the same processor are split in the row above.
        QTest::newRow("one id, two host names")
            << QList<RunRecord>{RunOn("id-1", "lab-01"), RunOn("id-1", "lab-04")} << QStringList{"0,1"};
    }
    void grouping() {
        QFETCH(QList<RunRecord>, runs);
        QFETCH(QStringList, groups);
        QCOMPARE(Grouping(GroupIntoSeries(runs)), groups);
    }

    // The series names its machine by host; an id under two host names is flagged, one host alone is not.
    void clonedImagesAreFlagged_data() {
        QTest::addColumn<QList<RunRecord>>("runs");
        QTest::addColumn<QString>("name");
        QTest::newRow("one host") << QList<RunRecord>{RunOn("id-1", "lab-01"), RunOn("id-1", "lab-01")}
                                  << "lab-01 · Fake Processor · 1.20";
        QTest::newRow("two hosts") << QList<RunRecord>{RunOn("id-1", "lab-01"), RunOn("id-1", "lab-04")}
                                   << "lab-01 + lab-04 (cloned image?) · Fake Processor · 1.20";
        QTest::newRow("no host") << QList<RunRecord>{Run("desk", "1.20", 1)} << "desk · Fake Processor · 1.20";
    }
    void clonedImagesAreFlagged() {
        QFETCH(QList<RunRecord>, runs);
        QFETCH(QString, name);
        const QList<RunSeries> series = GroupIntoSeries(runs);
        QCOMPARE(series.size(), 1);
        QCOMPARE(series.front().Name(), name);
        // The expected flag is read from the expected name, so a data row sets both with one
        // string.
        QCOMPARE(series.front().Cloned(), name.contains(QStringLiteral("cloned")));
    }

    void stoppedRunsAreCountedAndJoinWhenAsked() {
        const QList<RunRecord> runs{Run("desk", "1.20", 1), Run("desk", "1.20", 1, false)};
        // The stopped run is missing from the indexes but counted in the series it would have
        // joined; passing true takes it in as run 1.
        QCOMPARE(GroupIntoSeries(runs).front().stopped, 1);
        QCOMPARE(Grouping(GroupIntoSeries(runs, true)), QStringList{"0,1"});
    }

    void revisionsDecideComparability() {
        const QList<RunSeries> series =
            GroupIntoSeries({Run("desk", "1.20", 1), Run("lap", "1.20", 1), Run("old", "1.10", 2)});
        // Series 0 is desk, 1 lap and 2 old, in order of appearance. Different machines are
        // comparable as long as the revision of the test is the same.
        QVERIFY(SameRevision(series[0], series[1], QStringLiteral("integer")));
        QVERIFY(!SameRevision(series[0], series[2], QStringLiteral("integer")));
        QVERIFY(!SameRevision(series[0], series[1], QStringLiteral("float")));  // neither ran it
    }

    // What each series' cell holds against the first series as reference, by rate: runs of 0 s count as run
    // but not in the rates; a test the reference did not run, or ran in another revision, has no ratio.
    void seriesCells_data() {
        QTest::addColumn<QList<RunRecord>>("runs");
        QTest::addColumn<QStringList>("cells");  // per series after the reference: ran, comparable, ratio, its runs
        const RunRecord desk = Run("desk", "1.20", 1);
        RunRecord fast = Run("lap", "1.20", 1);
        fast.tests[0].rate = 1.2;
        RunRecord tooShort = Run("lap", "1.20", 1);
        tooShort.tests[0] = {QStringLiteral("integer"), 0, 0, 0, QStringLiteral("KInOp/sec"), false, 1, -1};
        RunRecord other = Run("lap", "1.20", 1);
        other.tests[0].key = QStringLiteral("float");
        const QList<RunRecord> five{desk, desk, desk, desk, desk};
        // Five runs on each side are enough for a verdict with these constant rates: 1.2 against 1
        // is higher.
        QTest::newRow("a faster series") << five + QList<RunRecord>(5, fast) << QStringList{"ran comparable faster 5"};
        // The 0 s run leaves four rates, one short of the five that sufficed in the row above,
        // hence "needs 1" and a figure of 4 runs.
        QTest::newRow("a 0 s run is run but has no rate")
            << five + QList<RunRecord>(4, fast) + QList<RunRecord>{tooShort} << QStringList{"ran comparable needs 1 4"};
        QTest::newRow("another revision")
            << five + QList<RunRecord>(5, Run("lap", "1.20", 2)) << QStringList{"ran other none 5"};
        QTest::newRow("the other series did not run it")
            << five + QList<RunRecord>(5, other) << QStringList{"not-run other none 0"};
    }
    void seriesCells() {
        QFETCH(QList<RunRecord>, runs);
        QFETCH(QStringList, cells);
        const QList<RunSeries> series = GroupIntoSeries(runs);
        const QList<SeriesTest> tests = CompareSeries(runs, series, 0, CompareBy::RelativeRate);
        const SeriesTest& integer = tests.front();
        QCOMPARE(integer.key, QStringLiteral("integer"));
        QVERIFY(integer.referenceRan);
        QStringList seen;
        // Skips cell 0, the reference itself.
        for (const SeriesCell& cell : integer.cells.mid(1)) {
            // Stays "none" when the cell has no ratio; a ratio with a difference other than the
            // two below would read "none" too.
            QString ratio = QStringLiteral("none");
            if (cell.ratio && cell.ratio->difference == Difference::Higher) ratio = QStringLiteral("faster");
            if (cell.ratio && cell.ratio->difference == Difference::MoreRunsNeeded)
                ratio = QStringLiteral("needs %1").arg(cell.ratio->runsNeeded);
            seen << QStringLiteral("%1 %2 %3 %4")
                        .arg(cell.ran ? "ran" : "not-run", cell.comparable ? "comparable" : "other", ratio)
                        .arg(cell.figure.runs);
        }
        QCOMPARE(seen, cells);
    }

    void secondsCompareTimes() {
        RunRecord slow = Run("lap", "1.20", 1);
        slow.tests[0].seconds = 0.36;
        const QList<RunRecord> runs = QList<RunRecord>(5, Run("desk", "1.20", 1)) + QList<RunRecord>(5, slow);
        const QList<SeriesTest> tests = CompareSeries(runs, GroupIntoSeries(runs), 0, CompareBy::Seconds);
        const SeriesCell& cell = tests.front().cells[1];
        QCOMPARE(cell.figure.median, 0.36);
        QVERIFY(cell.ratio);
        // Higher means a larger value, not a better one: in seconds 0.36 / 0.3 = 1.2 is the slower
        // machine, while by rate Higher reads as faster.
        QCOMPARE(cell.ratio->difference, Difference::Higher);
        QCOMPARE(cell.ratio->ratio, 0.36 / 0.3);
    }
};

QTEST_MAIN(SeriesGroupingTest)
#include "test_series.moc"
