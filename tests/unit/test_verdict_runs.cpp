/*
 * Exercises the steps that decide which runs reach a verdict and what it then says: grouping runs
 * into sessions, leaving out runs that other load spoiled, judging how copies scaled, and dropping
 * repeated runs. The helpers build complete runs in memory from a machine name, a minute and a
 * rate, and the tests hand them straight to the statistics. In a comparison's result, cell 0 is
 * the baseline and cell 1 the candidate.
 */
#include "core/TestCatalog.h"
#include "core/history/DistinctRuns.h"
#include "core/history/RunSessions.h"
#include "core/stats/SetComparison.h"
#include "core/stats/Verdict.h"

#include <QtTest>

namespace {

// Fixed and in UTC, so the gaps between runs are exact on every machine and in every time zone.
const QDateTime Start(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);

// A run of the memory test at `rate`, `minutes` after the start, with what other programs used meanwhile.
RunRecord MemoryRun(const QString& machine, int minutes, double rate, double othersCpu = 0) {
    RunRecord run;
    run.complete = true;
    run.date = Start.addSecs(minutes * 60);
    run.machineId = machine;
    // The id is made of machine and minute only, so two runs of one machine at the same minute
    // would count as the same run.
    run.runId = QStringLiteral("%1-%2").arg(machine).arg(minutes);
    run.machine.processorCount = 4;
    // The time is worked back from the rate, so half the rate takes twice the seconds. The cast
    // below drops what is left of a tenth: 12.39 seconds become 123.
    const double seconds = EntryOf(TestId::Memory).work / 10 / rate;
    run.tests = {{QStringLiteral("memory"), static_cast<Tenths>(seconds * 10), seconds, rate,
                  QStringLiteral("MByte/sec"), false, 1, othersCpu}};
    return run;
}

// The index serves as the minute, so the runs lie one minute apart. Joining two such lists needs
// different machine names, or their ids would repeat.
QList<RunRecord> Runs(const QString& machine, const QList<double>& rates, double othersCpu = 0) {
    QList<RunRecord> runs;
    for (int i = 0; i < rates.size(); ++i) runs << MemoryRun(machine, i, rates[i], othersCpu);
    return runs;
}

}  // namespace

// Needed before the type can be a column of test data, which travels as a QVariant.
Q_DECLARE_METATYPE(VerdictRules)

class VerdictRunsTest : public QObject {
    Q_OBJECT

private slots:
    // A recorded session groups its runs; older records are grouped by machine and a gap under 15 minutes.
    void sessions_data() {
        QTest::addColumn<QList<RunRecord>>("runs");
        QTest::addColumn<QList<int>>("sessions");
        // Leaving out the session makes an older record, placed by its machine and time alone. The
        // rate is the same throughout, as it plays no part in grouping.
        const auto at = [](const char* machine, int minutes, const char* session = "") {
            RunRecord run = MemoryRun(QString::fromLatin1(machine), minutes, 1000);
            run.session = QString::fromLatin1(session);
            return run;
        };
        // The session outweighs the clock: 90 minutes do not part the two runs of s1, and one
        // minute does not join s2 to them.
        QTest::newRow("recorded") << QList<RunRecord>{at("a", 0, "s1"), at("a", 90, "s1"), at("a", 1, "s2")}
                                  << QList<int>{0, 0, 1};
        // Each gap is measured from the run before, so minute 28 still belongs with minute 0. The
        // last gap, 43 - 28, is exactly 15 and starts a new session.
        QTest::newRow("chained by gaps under 15 minutes")
            << QList<RunRecord>{at("a", 0), at("a", 14), at("a", 28), at("a", 43)} << QList<int>{0, 0, 0, 1};
        // Sessions are numbered by time, while the answer keeps the order of the list: minute 43
        // comes first but gets 1.
        QTest::newRow("any order") << QList<RunRecord>{at("a", 43), at("a", 0), at("a", 14)} << QList<int>{1, 0, 0};
        QTest::newRow("machines apart at the same time")
            << QList<RunRecord>{at("a", 0), at("b", 1), at("a", 2)} << QList<int>{0, 1, 0};
        QTest::newRow("recorded and older side by side")
            << QList<RunRecord>{at("a", 0, "s1"), at("a", 1), at("a", 2, "s1")} << QList<int>{0, 1, 0};
    }
    void sessions() {
        QFETCH(QList<RunRecord>, runs);
        QFETCH(QList<int>, sessions);
        QCOMPARE(SessionOfEachRun(runs), sessions);
    }

    // Runs the load spoiled leave the verdict and are counted; the rest decide it.
    void busyRuns_data() {
        QTest::addColumn<QList<RunRecord>>("candidate");
        QTest::addColumn<VerdictRules>("rules");
        QTest::addColumn<int>("busy");
        QTest::addColumn<QString>("verdict");
        const QList<double> steady{1000, 1001, 999, 1000, 1002, 998, 1000};
        QList<RunRecord> slowWhenBusy = Runs("b", steady);
        // The list grows as it is read, so these runs get minutes 17, 18 and 19 and share no id
        // with the steady ones at 0 to 6.
        for (double rate : {700.0, 690.0, 710.0})
            slowWhenBusy << MemoryRun("b", 10 + int(slowWhenBusy.size()), rate, 1.5);
        QTest::newRow("busy runs left out: within noise") << slowWhenBusy << VerdictRules{} << 3 << "within noise";
        // With seven rates near 1000 and three near 700, the spread is too wide to call either
        // way.
        QTest::newRow("busy runs kept when asked: no longer within noise")
            << slowWhenBusy << VerdictRules{DefaultNoise, DefaultMaxBusy, true} << 0 << "inconclusive";
        QTest::newRow("a higher allowance keeps them")
            << slowWhenBusy << VerdictRules{DefaultNoise, 2.0, false} << 0 << "inconclusive";
        // 0.9 is over the default allowance too, which leaves only the three runs of b.
        QList<RunRecord> mostlyBusy = Runs("b", {1000, 1001, 999}) + Runs("c", {700, 690, 710, 720}, 0.9);
        QTest::newRow("too few left: more runs needed") << mostlyBusy << VerdictRules{} << 4 << "more runs needed";
        QList<RunRecord> loaded = Runs("b", steady);
        loaded[0].conditions.loadAverage = 6.5;  // above its 4 processors
        loaded[1].conditions.loadAverage = 3.9;
        QTest::newRow("a load above the processors at the start") << loaded << VerdictRules{} << 1 << "within noise";
    }
    void busyRuns() {
        QFETCH(QList<RunRecord>, candidate);
        QFETCH(VerdictRules, rules);
        QFETCH(int, busy);
        QFETCH(QString, verdict);
        const QList<RunRecord> baseline = Runs("a", {1000, 1001, 999, 1000, 1002, 998, 1000, 1001});
        const QList<SeriesTest> tests = CompareSets(baseline, candidate, rules);
        QCOMPARE(tests.size(), 1);
        const SeriesCell& cell = tests[0].cells[1];
        QCOMPARE(cell.busy, busy);
        // Runs left out still count here: the first row has 10 runs, of which 3 are busy.
        QCOMPARE(cell.runs, candidate.size());
        QCOMPARE(VerdictWord(VerdictOf(cell, true, CompareBy::RelativeRate)), verdict);
        const QString text = VerdictText(cell, {QStringLiteral("b"), QStringLiteral("a"), 1, true, false},
                                         CompareBy::RelativeRate, QStringLiteral("MByte/sec"));
        // With no busy runs the note must be missing altogether, not say 0.
        QCOMPARE(text.contains(QStringLiteral("busy runs left out (other programs busy): %1 of b").arg(busy)),
                 busy > 0);
    }

    // The all-core tests' copies are compared by how they scaled too, by the same rules.
    void allCoreScalingIsCompared() {
        const auto allCores = [](const QString& machine, double ratio) {
            QList<RunRecord> runs = Runs(machine, {1000, 1001, 999, 1000, 1002, 998});
            for (RunRecord& run : runs) {
                TestResult& test = run.tests[0];
                test.key = QStringLiteral("integer-all");
                test.scaling.copies = 2;
                // The ratio follows each run's own rate, so it varies as little as the rate does:
                // 1.96 at a rate of 1002 gives 1.96392. The rates of both sets are equal, which
                // leaves the scaling as the only difference.
                test.scaling.ratio = ratio * test.rate / 1000;
            }
            return runs;
        };
        const QList<SeriesTest> tests = CompareSets(allCores("a", 1.96), allCores("b", 1.5), VerdictRules{});
        QCOMPARE(tests.size(), 1);
        const SeriesCell& cell = tests[0].cells[1];
        QVERIFY(cell.scalingRatio);
        // Both sets vary by the same pattern, so it cancels out and leaves 1.5 / 1.96, about
        // 0.765.
        QVERIFY(qAbs(cell.scalingRatio->ratio - 1.5 / 1.96) < 1e-9);
        QCOMPARE(VerdictWord(VerdictOf(cell.ScalingCell(), true, CompareBy::RelativeRate)), QStringLiteral("slower"));
        QVERIFY(!tests[0].cells[0].scalingRatio);  // the reference's own
    }

    // A file that repeats a run, or two sets that share one, cannot count it twice.
    void eachRunCountsOnce() {
        const QList<RunRecord> runs = Runs("a", {1000, 1001, 999});
        RunRecord older = runs[0];
        older.runId.clear();  // an id derived from the record, the same for the same record
        // First appearances stay in their order, so seven entries become four. The record without
        // an id counts as a run of its own beside the one it was copied from.
        const DistinctRunSet distinct = DistinctRuns({runs[0], runs[1], runs[0], runs[0], older, older, runs[2]});
        QCOMPARE(distinct.runs, (QList<RunRecord>{runs[0], runs[1], older, runs[2]}));
        // A repeated run is named once, however often it came: the first one is there three times.
        QCOMPARE(distinct.repeated, (QStringList{runs[0].runId, RunIdentityOf(older)}));
        // The shared ids follow the order of the first set, not the second.
        QCOMPARE(SharedRuns(runs, {runs[2], runs[0]}), (QStringList{runs[0].runId, runs[2].runId}));
    }
};

QTEST_MAIN(VerdictRunsTest)
#include "test_verdict_runs.moc"
