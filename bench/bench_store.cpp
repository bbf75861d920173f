// The Results window and `--history --last 10` on a local store of 10,000 runs: how long the window takes
// to open (goal: under a second) and the command line to print the newest runs.
#include "RealRunFacts.h"
#include "WallSeconds.h"

#include "gui/results/QtResultsWindow.h"
#include "store/SqlRunStore.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr int RunCount = 10'000;
constexpr double WindowGoalSeconds = 1.0;

// Ten machines, each run with the ten tests' results.
QList<RunRecord> SampleRuns() {
    QList<RunRecord> runs;
    const QStringList keys{"integer", "float",  "quadrangle", "circle", "triangle",
                           "text",    "scroll", "memory",     "write",  "read"};
    for (int i = 0; i < RunCount; ++i) {
        RunRecord run;
        run.date = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 0).addSecs(600LL * i);
        run.complete = true;
        run.runId = QStringLiteral("run-%1").arg(i);
        run.machineId = QStringLiteral("machine-%1").arg(i % 10);
        run.host = QStringLiteral("host%1").arg(i % 10);
        run.machine.processor = QStringLiteral("Processor %1").arg(i % 10);
        FillLikeARealRun(run);
        for (const QString& key : keys) {
            TestResult test;
            test.key = key;
            test.tenths = 10 + i % 7;
            test.seconds = 1.0 + (i % 7) / 10.0;
            test.rate = 1000.0 / test.seconds;
            test.unit = QStringLiteral("KInOp/sec");
            test.revision = 1;
            test.othersCpu = 0.01;
            run.tests << test;
        }
        runs << run;
    }
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("results.sqlite"));
    SqlRunStore store(SqliteFile(file));
    const QList<RunRecord> runs = SampleRuns();
    const double addSeconds = WallSecondsOf([&] { store.Add(runs); });
    std::printf("%d runs stored in one transaction: %.2f s\n", RunCount, addSeconds);

    QtResultsWindow window(store);
    const double openSeconds = WallSecondsOf([&] {
        window.Open();
        if (!QTest::qWaitForWindowExposed(&window)) std::printf("the window was not shown\n");
    });
    std::printf("Results window open on %d runs: %.3f s (goal under %.1f s)  %s\n", RunCount, openSeconds,
                WindowGoalSeconds, openSeconds < WindowGoalSeconds ? "met" : "MISSED");

    QProcess cli;
    const double historySeconds = WallSecondsOf([&] {
        cli.start(QStringLiteral(CLI_PROGRAM), {"--history", "--last", "10", "--store", file});
        cli.waitForFinished(60'000);
    });
    std::printf("tavorn-lite-cli --history --last 10: %.3f s (exit %d, %lld bytes)\n", historySeconds, cli.exitCode(),
                static_cast<long long>(cli.readAllStandardOutput().size()));
    return openSeconds < WindowGoalSeconds ? 0 : 1;
}
