/*
 * Drives CliRunner and MainWindowLogic on a fake platform and checks which routines were called,
 * in what order, and what progress was printed. CliBench wires the parts: the logic writes to
 * ProgressControls, which stands before the fake's controls and reports to RecordingOutput, while
 * RecordingSuite takes the place of the measuring routines. Each slot builds its own bench,
 * adjusts the plan or the suite, calls Run once and then reads the log, the lines or the control
 * states.
 */
#include "cli/CliRunner.h"
#include "cli/ProgressControls.h"
#include "core/TestCatalog.h"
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

// The index here is also the row in the plan and in TestCatalog, so the three orders must agree;
// row 7 is memory in each.
constexpr const char* Routines[] = {"integer", "float",  "quadrangle", "circle", "triangle",
                                    "text",    "scroll", "memory",     "write",  "read"};

// The run sequence on the fake platform behind the progress controls, with recording routines that show
// a result on their label as the real ones do.
struct CliBench {
    // The total given to the progress controls is tests times repeats, so four rows run twice make
    // 8. The hooks capture this, so a bench must not be copied or moved.
    explicit CliBench(std::initializer_list<int> rows, int repeat = 1)
        : controls(fake.controls, output, static_cast<int>(rows.size()) * repeat) {
        for (int row : rows) plan.tests[static_cast<std::size_t>(row)] = true;
        plan.repeat = repeat;
        // The suite is built before the form, so it can only be given the form's store here, once
        // both exist.
        suite.store = &form.Store();
        for (int row = 0; row < 10; ++row)
            suite.during[Routines[row]] = [this, row] { controls.SetText(TestCatalog[row].Result(), " 1.0sec"); };
    }
    QStringList Calls() const {
        // Routine calls share the log with other events; the prefix "call " picks them out and its
        // five characters are then cut off.
        QStringList calls = fake.log.Matching(QStringLiteral("call "));
        for (QString& call : calls) call.remove(0, 5);
        return calls;
    }
    int CountOf(const QString& routine) const { return static_cast<int>(Calls().count(routine)); }

    // The order of these members matters, since each is built from those above it: controls needs
    // fake and output, ports needs controls, form needs ports and suite, and runner comes last.
    FakePlatform fake;
    RecordingOutput output;
    CliRunner::Plan plan;
    ProgressControls controls;
    // Only the controls are wrapped. The frame and the boxes go straight to the fake, where the
    // checks read them.
    ProgramPorts ports =
        fake.Ports({.controls = controls, .frame = fake.frame, .boxes = fake.boxes}, fake.history, fake.results);
    RecordingSuite suite{fake.log};
    MainWindowLogic form{ports, suite};
    CliRunner runner{controls, form};
};

}  // namespace

class CliRunnerTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnlyTheSelectionAsOftenAsAsked() {
        CliBench bench({0, 7, 9}, 3);
        QVERIFY(bench.runner.Run(bench.plan));
        for (int row = 0; row < 10; ++row)
            QCOMPARE(bench.CountOf(Routines[row]), row == 0 || row == 7 || row == 9 ? 3 : 0);
        // The disk check and the clean-up belong to each run and not to the series, so three
        // repeats give three of each.
        QCOMPARE(bench.CountOf("DiskCheck"), 3);
        QCOMPARE(bench.CountOf("RemoveWorkFiles"), 3);
        QVERIFY(bench.fake.log.Matching("file open").isEmpty());
        for (int row = 0; row < 10; ++row)
            QCOMPARE(bench.fake.controls.State(TestCatalog[row].CheckBox()).checked, row == 0 || row == 7 || row == 9);
    }

    void reportFollowsEveryCompleteRun() {
        CliBench bench({7}, 2);
        bench.plan.report = true;
        QVERIFY(bench.runner.Run(bench.plan));
        // Searching a string list by regular expression matches whole entries, hence the ".*"
        // after "file open" below.
        const QStringList& log = bench.fake.log.entries;
        QCOMPARE(bench.fake.log.Matching("file open").size(), 2);
        // each block is written after its run's routines have removed the work files
        QVERIFY(log.indexOf(QRegularExpression("file open .*")) > log.indexOf("call RemoveWorkFiles"));
        QVERIFY(log.lastIndexOf(QRegularExpression("file open .*")) > log.lastIndexOf("call RemoveWorkFiles"));
    }

    void aStoppedRunEndsTheSeriesWithoutReport() {
        CliBench bench({7, 9}, 3);
        bench.plan.report = true;
        // This replaces the hook the bench set for memory, so the stop comes from inside the first
        // routine of the first run.
        bench.suite.during["memory"] = [&bench] { bench.form.StopClick(); };
        QVERIFY(!bench.runner.Run(bench.plan));
        QCOMPARE(bench.CountOf("memory"), 1);
        QCOMPARE(bench.CountOf("read"), 0);
        // The clean-up still happens once for the stopped run, while read and the two further
        // repeats are never reached.
        QCOMPARE(bench.CountOf("RemoveWorkFiles"), 1);
        QVERIFY(bench.fake.log.Matching("file open").isEmpty());
    }

    void aFailedTestEndsTheSeries() {
        CliBench bench({8, 9}, 2);
        // Write fails in the first run, so neither read nor the second run starts, and just one
        // error box appears.
        bench.suite.failing = "write";
        QVERIFY(!bench.runner.Run(bench.plan));
        QCOMPARE(bench.CountOf("write"), 1);
        QCOMPARE(bench.CountOf("read"), 0);
        QCOMPARE(bench.fake.log.Matching("box error"), QStringList{"box error No space left on device"});
    }

    void progressNamesEachTestAndCountsTheSeries() {
        CliBench bench({0, 7, 8, 9}, 2);
        QVERIFY(bench.runner.Run(bench.plan));
        // The placeholders stand for the number of finished tests. HDD Write shows two texts with
        // the same number, because its preparation does not count as a test of its own.
        const QStringList run = {
            "status Integer|CPU Integer operation is being measured.|%1|8",
            "status Memory|Memory transfer ability measuring.|%2|8",
            "status HDD Write|Data semi-Bicchu for measuring.|%3|8",
            "status HDD Write|HDD Writing ability measure.|%3|8",
            "status HDD Read|HDD Reading ability measure.|%4|8",
            "end",
        };
        QStringList expected;
        // The first run counts from 0 to 3 and the second goes on from 4 to 7, both out of 8.
        for (int first : {0, 4})
            for (const QString& line : run)
                expected << QString(line)
                                .replace("%1", QString::number(first))
                                .replace("%2", QString::number(first + 1))
                                .replace("%3", QString::number(first + 2))
                                .replace("%4", QString::number(first + 3));
        QCOMPARE(bench.output.lines, expected);
        // the window's own controls still get every text
        QCOMPARE(bench.fake.controls.State(EntryOf(TestId::DiskRead).Result()).text, QStringLiteral(" 1.0sec"));
        QCOMPARE(bench.fake.controls.State(Control::StatusLine).text, QStringLiteral("Fake Processor 2400MHz"));
    }
};

QTEST_GUILESS_MAIN(CliRunnerTest)
#include "test_cli_runner.moc"
