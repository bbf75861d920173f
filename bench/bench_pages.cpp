// The fleet page of `--history --format html`: 200 machines of 3 runs each (goal: written in under 5 s, under
// 5 MB). --runs 5 gives each machine enough runs for verdicts, so that every cell's interval is resampled.
#include "BenchArguments.h"
#include "RealRunFacts.h"
#include "WallSeconds.h"

#include "core/TestCatalog.h"
#include "core/formats/FleetPage.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

// Both limits are strict: a page of exactly 5,000,000 bytes misses the goal.
constexpr double GoalSeconds = 5;
constexpr qint64 GoalBytes = 5'000'000;
const char* const Usage =
    "usage: bench_pages [--machines N] [--runs N] [--output FILE]\n"
    "  --output FILE  keep the page there, to look at it\n";

// Machines from 0.8 to 1.2 times as fast, each run a little off its machine's figure, every test run.
QList<RunRecord> Fleet(int machines, int runsEach) {
    // Runs are the outer loop, so one machine's records are not neighbours in the list. With a day
    // per run and a second per machine, the dates still ascend for up to 86,400 machines.
    QList<RunRecord> runs;
    for (int run = 0; run < runsEach; ++run)
        for (int machine = 0; machine < machines; ++machine) {
            RunRecord record;
            record.date = QDateTime(QDate(2026, 12, 1), QTime(2, 30), Qt::UTC).addDays(run).addSecs(machine);
            record.complete = true;
            record.runId = QStringLiteral("run-%1-%2").arg(machine).arg(run);
            // Depends on the machine alone, so its runs share one id: machine 1 gives 1eef, padded
            // with zeros to 64 hex digits.
            record.machineId = QStringLiteral("%1").arg(machine * 7919, 64, 16, QLatin1Char('0'));
            record.host = QStringLiteral("lab-node-%1").arg(machine, 3, 10, QLatin1Char('0'));
            record.machine.processor = QStringLiteral("Processor model %1").arg(machine % 9);
            // Must come before the tests, whose scaling reads the processor count from the record.
            FillLikeARealRun(record);
            // The first remainder picks one of eleven levels from 0.80 to 1.20, the second shifts
            // the run by -0.02 to 0.02. Machine 3 in run 1 gets 0.8 + 0.16 - 0.02 = 0.94, so its
            // tests take about 2.13 s. Nothing is random, so each start builds the same fleet.
            const double speed = 0.8 + 0.04 * ((machine * 7 + 5) % 11) + 0.01 * ((run * 7 + machine) % 5 - 2);
            for (const TestEntry& entry : TestCatalog) {
                TestResult test;
                test.key = QString::fromLatin1(entry.key);
                test.seconds = 2.0 / speed;
                test.tenths = static_cast<Tenths>(test.seconds * 10);
                test.rate = RateOf(entry, test.seconds);
                test.unit = QString::fromLatin1(entry.unit);
                test.revision = entry.revision;
                test.othersCpu = 0.01;
                if (!InWindow(entry)) {  // a copy on every processor, each doing the one copy's work
                    // With 8 processors the ratio is 7.6 and the rate is multiplied by 8, while
                    // the seconds remain those of one copy.
                    test.scaling.copies = record.machine.processorCount;
                    test.scaling.ratio = 0.95 * test.scaling.copies;
                    test.rate *= test.scaling.copies;
                }
                record.tests << test;
            }
            runs << record;
        }
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    BenchArguments arguments(argc, argv, Usage);
    int machines = 200;
    int runsEach = 3;
    const char* output = nullptr;
    while (const char* argument = arguments.Next()) {
        if (std::strcmp(argument, "--machines") == 0)
            machines = arguments.Count(arguments.ValueOf(argument), 100000);
        else if (std::strcmp(argument, "--runs") == 0)
            runsEach = arguments.Count(arguments.ValueOf(argument), 1000);
        else if (std::strcmp(argument, "--output") == 0)
            output = arguments.ValueOf(argument);
        else
            arguments.Bad("unknown argument", argument);
    }
    // Built before the clock starts, so the goal covers the page alone.
    const QList<RunRecord> runs = Fleet(machines, runsEach);
    // Removed with its contents when main returns, so the page outlives the program only with
    // --output.
    QTemporaryDir dir;
    // QSaveFile writes to a temporary file and puts it in place on commit, so an existing page at
    // that path stays whole until then.
    QSaveFile file(output ? QString::fromLocal8Bit(output) : dir.filePath(QStringLiteral("fleet.html")));
    qint64 bytes = 0;
    const double seconds = WallSecondsOf([&] {
        const QByteArray page =
            FleetPage({QStringLiteral("bench"), runs, QString(), VerdictRules{}, QDateTime::currentDateTime()});
        // Serves both as the count the write must return and as the size held against the goal.
        bytes = page.size();
        if (!file.open(QIODevice::WriteOnly) || file.write(page) != bytes || !file.commit())
            std::printf("the page could not be written\n");
    });
    const bool met = seconds < GoalSeconds && bytes < GoalBytes;
    std::printf("fleet page of %d machines x %d runs: %.2f s, %.2f MB (goal under %.0f s and %.0f MB)  %s\n", machines,
                runsEach, seconds, static_cast<double>(bytes) / 1e6, GoalSeconds, static_cast<double>(GoalBytes) / 1e6,
                met ? "met" : "MISSED");
    return met ? 0 : 1;
}
