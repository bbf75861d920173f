#include "cli/ConsoleRun.h"
#include "core/engine/RunEngine.h"
#include "fake/FakePlatform.h"
#include "fake/RecordingSuite.h"

#include <QtTest>

namespace {

// The progress output as lines: "status Title|status text|finished|total", "end", "note text", "error text".
struct RecordingOutput : ProgressOutput {
    QStringList lines;
    void Status(const QString& test, const QString& status, int finished, int total) override {
        lines << QStringLiteral("status %1|%2|%3|%4").arg(test, status).arg(finished).arg(total);
    }
    void Note(const QString& text) override { lines << QStringLiteral("note ") + text; }
    void Error(const QString& text) override { lines << QStringLiteral("error ") + text; }
    void EndStatus() override { lines << QStringLiteral("end"); }
};

// The engine on the fake platform with recording routines, the command line's listener on it.
struct ConsoleBench {
    explicit ConsoleBench(std::initializer_list<int> rows, int runs = 1)
        : tests(Tests(rows)), run(output, tests, Count(rows, runs), runs) {
        suite.store = &engine.State();
        engine.AddListener(run);
        run.recordSoFar = [this] { return engine.RecordSoFar(0); };
        run.afterCompleteRun = [this] { ++reports; };
    }
    static TestSet Tests(std::initializer_list<int> rows) {
        TestSet set{};
        for (int row : rows) set[static_cast<std::size_t>(row)] = true;
        return set;
    }
    static int Count(std::initializer_list<int> rows, int runs) { return static_cast<int>(rows.size()) * runs; }
    bool Run(int repeat, int warmup = 0) {
        const FixedChoice chosen(tests);
        return engine.Run({.tests = chosen, .repeat = repeat, .warmup = warmup});
    }

    FakePlatform fake;
    RecordingOutput output;
    RecordingSuite suite{fake.log};
    RunEngine engine{EnginePorts{fake.clock, fake.machine, fake.location, &fake.store, {}}, suite};
    TestSet tests;
    ConsoleRun run;
    int reports = 0;
};

}  // namespace

class ConsoleRunTest : public QObject {
    Q_OBJECT
private slots:
    void progressNamesEachTestAndCountsTheSeries() {
        ConsoleBench bench({0, 7, 8, 9}, 2);
        QVERIFY(bench.Run(2));
        const QStringList run = {
            "status run %0/2 · Integer|CPU Integer operation is being measured.|%1|8",
            "status run %0/2 · Memory|Memory transfer ability measuring.|%2|8",
            "status run %0/2 · HDD Write|Data semi-Bicchu for measuring.|%3|8",
            "status run %0/2 · HDD Write|HDD Writing ability measure.|%3|8",
            "status run %0/2 · HDD Read|HDD Reading ability measure.|%4|8",
            "end",
        };
        QStringList expected;
        for (int first : {0, 4})
            for (const QString& line : run)
                expected << QString(line)
                                .replace("%0", QString::number(first / 4 + 1))
                                .replace("%1", QString::number(first))
                                .replace("%2", QString::number(first + 1))
                                .replace("%3", QString::number(first + 2))
                                .replace("%4", QString::number(first + 3));
        QCOMPARE(bench.output.lines, expected);
        QVERIFY(!bench.run.ErrorShown());
    }

    // The all-core tests count in the series too; the warm-up runs are shown but not kept.
    void allCoreTestsAndWarmUpsShowProgress() {
        ConsoleBench bench({7, 10}, 2);
        QVERIFY(bench.Run(1, 1));
        QCOMPARE(bench.output.lines.filter("status ").size(), 4);
        QVERIFY(bench.output.lines.contains(
            "status run 2/2 · Integer (all cores)|" +
            QCoreApplication::translate("TestCatalog", EntryOf(TestId::IntegerAllCores).status) + "|3|4"));
        const ConsoleRun::Runs runs = bench.run.Close();
        QCOMPARE(runs.ended.size(), 2);  // the measured run's window tests and its all-core tests
        QVERIFY(!runs.inProgress);
    }

    void reportFollowsEveryCompleteRunOfTheWindowTests() {
        ConsoleBench bench({7}, 3);
        QVERIFY(bench.Run(2, 1));
        QCOMPARE(bench.reports, 2);
    }

    void aStoppedRunIsNotReported() {
        ConsoleBench bench({7, 9}, 3);
        bench.suite.during["memory"] = [&bench] { bench.engine.RequestStop(); };
        QVERIFY(!bench.Run(3));
        QCOMPARE(bench.reports, 0);
        QCOMPARE(bench.run.Close().ended.size(), 1);
    }

    // A failed test is an error on the console (and so a failed exit); the runs so far are kept.
    void aFailedTestIsAnError() {
        ConsoleBench bench({8, 9}, 2);
        bench.suite.failing = "write";
        bench.run.explain = [](const QString& text) { return text + QStringLiteral(" (in /fake/home)"); };
        QVERIFY(!bench.Run(2));
        QVERIFY(bench.run.ErrorShown());
        QVERIFY(bench.output.lines.contains("error TAVORN Lite: No space left on device (in /fake/home)"));
        QCOMPARE(bench.reports, 0);
    }

    // A store that refuses the run is named, but the run's results stand and the exit code does not change.
    void aRefusedStoreIsNamedOnly() {
        ConsoleBench bench({7});
        bench.fake.store.addError = EACCES;
        QVERIFY(bench.Run(1));
        QVERIFY(!bench.run.ErrorShown());
        QCOMPARE(bench.output.lines
                     .filter("error tavorn-lite-cli: The results could not be added to the history "
                             "/fake/data/TAVORN/results.sqlite: ")
                     .size(),
                 1);
        QCOMPARE(bench.run.Close().ended.size(), 1);
    }

    // What a second signal delivers: the runs that ended and the finished tests of the one in progress.
    void closingMidRunKeepsTheFinishedTests() {
        ConsoleBench bench({0, 7});
        ConsoleRun::Runs closed;
        bench.suite.during["memory"] = [&] { closed = bench.run.Close(); };
        QVERIFY(bench.Run(1));
        QVERIFY(closed.ended.isEmpty());
        QVERIFY(closed.inProgress);
        QCOMPARE(closed.inProgress->tests.size(), 1);
        QCOMPARE(closed.inProgress->tests.first().key, QStringLiteral("integer"));
        // nothing is added once closed
        QVERIFY(bench.run.Close().ended.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ConsoleRunTest)
#include "test_console_run.moc"
