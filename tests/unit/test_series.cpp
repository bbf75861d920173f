#include "core/history/RunSeries.h"
#include "core/history/SeriesStatistics.h"

#include <QtTest>

namespace {

RunRecord Run(const QString& pc, const QString& version, int revision, bool complete = true) {
    RunRecord run;
    run.complete = complete;
    run.pcName = pc;
    run.programVersion = version;
    run.machine.processor = QStringLiteral("Fake Processor");
    run.tests = {{QStringLiteral("integer"), 3, 0.3, 1, QStringLiteral("KInOp/sec"), false, revision, -1}};
    return run;
}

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

class SeriesTest : public QObject {
    Q_OBJECT

private slots:
    void grouping_data() {
        QTest::addColumn<QList<RunRecord>>("runs");
        QTest::addColumn<QStringList>("groups");
        const RunRecord a = Run("desk", "1.20", 1);
        QTest::newRow("one machine") << QList<RunRecord>{a, a, a} << QStringList{"0,1,2"};
        QTest::newRow("two machines interleaved")
            << QList<RunRecord>{a, Run("lap", "1.20", 1), a} << QStringList{"0,2", "1"};
        QTest::newRow("another version") << QList<RunRecord>{a, Run("desk", "1.21", 1)} << QStringList{"0", "1"};
        QTest::newRow("another revision") << QList<RunRecord>{a, Run("desk", "1.20", 2), a} << QStringList{"0,2", "1"};
        QTest::newRow("stopped runs left out")
            << QList<RunRecord>{a, Run("desk", "1.20", 1, false), a} << QStringList{"0,2"};
        QTest::newRow("only stopped") << QList<RunRecord>{Run("desk", "1.20", 1, false)} << QStringList{};
    }
    void grouping() {
        QFETCH(QList<RunRecord>, runs);
        QFETCH(QStringList, groups);
        QCOMPARE(Grouping(GroupIntoSeries(runs)), groups);
    }

    void stoppedRunsAreCountedAndJoinWhenAsked() {
        const QList<RunRecord> runs{Run("desk", "1.20", 1), Run("desk", "1.20", 1, false)};
        QCOMPARE(GroupIntoSeries(runs).front().stopped, 1);
        QCOMPARE(Grouping(GroupIntoSeries(runs, true)), QStringList{"0,1"});
    }

    void revisionsDecideComparability() {
        const QList<RunSeries> series =
            GroupIntoSeries({Run("desk", "1.20", 1), Run("lap", "1.20", 1), Run("old", "1.10", 2)});
        QVERIFY(SameRevision(series[0], series[1], QStringLiteral("integer")));
        QVERIFY(!SameRevision(series[0], series[2], QStringLiteral("integer")));
        QVERIFY(!SameRevision(series[0], series[1], QStringLiteral("float")));  // neither ran it
    }

    void figures_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<std::vector<double>>("figure");  // runs, median, quartiles, min, max
        QTest::newRow("none") << std::vector<double>{} << std::vector<double>{0, 0, 0, 0, 0, 0};
        QTest::newRow("one") << std::vector<double>{5} << std::vector<double>{1, 5, 5, 5, 5, 5};
        QTest::newRow("five, unsorted") << std::vector<double>{5, 1, 4, 2, 3} << std::vector<double>{5, 3, 2, 4, 1, 5};
        QTest::newRow("four") << std::vector<double>{1, 2, 3, 4} << std::vector<double>{4, 2.5, 1.75, 3.25, 1, 4};
    }
    void figures() {
        QFETCH(std::vector<double>, values);
        QFETCH(std::vector<double>, figure);
        const SeriesFigure f = FigureOf(values);
        QCOMPARE((std::vector<double>{double(f.runs), f.median, f.lowerQuartile, f.upperQuartile, f.min, f.max}),
                 figure);
    }

    void ratios_data() {
        QTest::addColumn<std::vector<double>>("series");
        QTest::addColumn<std::vector<double>>("reference");
        QTest::addColumn<bool>("hasInterval");
        QTest::addColumn<bool>("withinNoise");
        QTest::addColumn<int>("runsNeeded");
        const std::vector<double> noisy{100, 104, 97, 101, 99, 103, 98, 102, 96, 100};
        QTest::newRow("the same machine twice")
            << noisy << std::vector<double>{101, 98, 103, 99, 100, 97, 102} << true << true << 0;
        QTest::newRow("identical series") << noisy << noisy << true << true << 0;
        QTest::newRow("clearly faster") << std::vector<double>{130, 131, 129, 132, 130} << noisy << true << false << 0;
        QTest::newRow("clearly slower") << std::vector<double>{60, 61, 59, 62} << noisy << true << false << 0;
        QTest::newRow("two runs against one")
            << std::vector<double>{100, 101} << std::vector<double>{100} << false << false << 3;
        QTest::newRow("three against two")
            << std::vector<double>{100, 101, 99} << std::vector<double>{100, 101} << false << false << 1;
    }
    void ratios() {
        QFETCH(std::vector<double>, series);
        QFETCH(std::vector<double>, reference);
        QFETCH(bool, hasInterval);
        QFETCH(bool, withinNoise);
        QFETCH(int, runsNeeded);
        const std::optional<MedianRatio> ratio = CompareMedians(series, reference);
        QVERIFY(ratio);
        QCOMPARE(ratio->hasInterval, hasInterval);
        QCOMPARE(ratio->WithinNoise(), withinNoise);
        QCOMPARE(ratio->runsNeeded, runsNeeded);
        if (hasInterval) QVERIFY(ratio->lower <= ratio->percent && ratio->percent <= ratio->upper);
    }

    void theIntervalIsTheSameForTheSameSeed() {
        const std::vector<double> a{100, 104, 97, 101, 99};
        const std::vector<double> b{90, 95, 93, 99, 91};
        const MedianRatio first = *CompareMedians(a, b, 7);
        const MedianRatio again = *CompareMedians(a, b, 7);
        QCOMPARE(again.lower, first.lower);
        QCOMPARE(again.upper, first.upper);
    }

    void noReferenceNoRatio() {
        QVERIFY(!CompareMedians({1, 2, 3}, {}));
        QVERIFY(!CompareMedians({}, {1, 2, 3}));
        QVERIFY(!CompareMedians({1, 2, 3}, {0, 0, 0}));
    }
};

QTEST_MAIN(SeriesTest)
#include "test_series.moc"
