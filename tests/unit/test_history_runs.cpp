#include "core/MainWindowLogic.h"
#include "core/PreciseText.h"
#include "core/SecondsText.h"
#include "core/TestCatalog.h"
#include "core/TickClock.h"
#include "fake/FakePlatform.h"
#include "fake/RecordedForm.h"

#include <QtTest>

#include <cerrno>

namespace {

const QString Completed = QStringLiteral("box info 計測が終了しました。Reportボタンで結果が保存されます。");

// Whole runs of the program's own memory and disk routines on the fake platform, whose clock the
// transfers move; the store is the fake's.
struct RunBench {
    FakePlatform fake;
    MainWindowLogic form{fake.ports};

    RunBench() { form.Store().fileNumber = 999; }
    QList<RunRecord> Saved() const { return fake.store.runs; }
};

}  // namespace

class HistoryRunsTest : public QObject {
    Q_OBJECT
private slots:
    // The precise time comes from the tick readings themselves: wherever the readings fall between two
    // ticks, the saved seconds agree with the label's tenths by less than a tenth, and equal the record's.
    void savedRunAgreesWithTheLabels_data() {
        QTest::addColumn<qint64>("extraNs");
        QTest::addColumn<int>("msPerFlush");
        QTest::newRow("readings on the ticks") << qint64(0) << 0;
        QTest::newRow("readings just before a tick") << qint64(99'999) << 99;
        QTest::newRow("readings mid-tick") << qint64(50'000) << 37;
        QTest::newRow("end just past a tick") << qint64(1) << 100;
    }
    void savedRunAgreesWithTheLabels() {
        QFETCH(qint64, extraNs);
        QFETCH(int, msPerFlush);
        RunBench bench;
        TickOnly(bench.fake.controls, {7, 8, 9});
        bench.fake.clock.extraNs = extraNs;
        bench.fake.files.msPerBlockWrite = 3;
        bench.fake.files.msPerFlush = msPerFlush;
        bench.form.StartClick();
        QCOMPARE(bench.fake.log.Matching("box "), QStringList{Completed});
        const QList<RunRecord> runs = bench.Saved();
        QCOMPARE(runs.size(), 1);
        const RunRecord& run = runs[0];
        QVERIFY(run.complete);
        QCOMPARE(run.tests.size(), 3);
        const int rows[] = {7, 8, 9};
        for (int i = 0; i < 3; ++i) {
            const TestEntry& row = TestCatalog[rows[i]];
            const TestTime& record = bench.form.Store().Time(row.id);
            const TestResult& test = run.tests[i];
            QCOMPARE(SecondsText(test.tenths), bench.fake.controls.State(row.Result()).text);
            QCOMPARE(test.seconds, static_cast<double>(record.preciseNs) / 1e9);
            QVERIFY2(
                std::abs(test.seconds - static_cast<double>(test.tenths) / 10.0) < 0.1,
                qPrintable(
                    QStringLiteral("%1: %2 s against %3 tenths").arg(test.key).arg(test.seconds).arg(test.tenths)));
        }
        QVERIFY(run.tests[1].seconds > 0);  // the write test took fake time
        const QString writeHint = bench.fake.controls.State(EntryOf(TestId::DiskWrite).Result()).hint;
        QVERIFY2(writeHint.startsWith(PreciseSecondsText(run.tests[1].seconds, QLocale()) + QStringLiteral(" · ")) &&
                     writeHint.endsWith(QStringLiteral(" MByte/sec")),
                 qPrintable(writeHint));
        QCOMPARE(bench.fake.controls.State(Control::TotalResult).hint,
                 PreciseSecondsText(run.TotalSeconds(), QLocale()));
        QCOMPARE(run.machine.clockMHz, 2400.0);
        QCOMPARE(run.date, bench.fake.system.localNow);
    }

    void stoppedRunIsSavedIncompleteWithTheTestsThatFinished() {
        RunBench bench;
        TickOnly(bench.fake.controls, {7, 8, 9});
        bench.fake.files.msPerBlockWrite = 1;
        // Stop is pressed while the write test runs: it finishes, the read test does not start.
        bench.fake.frame.onProcessMessages = [&bench] {
            if (bench.fake.controls.State(Control::StatusLine).text == QStringLiteral("HDD Writing ability measure."))
                bench.form.StopClick();
        };
        bench.form.StartClick();
        const QList<RunRecord> runs = bench.Saved();
        QCOMPARE(runs.size(), 1);
        QVERIFY(!runs[0].complete);
        QVERIFY(runs[0].Test("memory"));
        QVERIFY(runs[0].Test("write"));
        QVERIFY(!runs[0].Test("read"));
    }

    // A new run starts without the hints of the last one; the window is told of each saved run.
    void hintsAreClearedByTheNextRun() {
        RunBench bench;
        TickOnly(bench.fake.controls, {7, 8});
        bench.fake.files.msPerBlockWrite = 1;
        bench.form.StartClick();
        QVERIFY(!bench.fake.controls.State(EntryOf(TestId::DiskWrite).Result()).hint.isEmpty());
        TickOnly(bench.fake.controls, {7});
        bench.form.StartClick();
        QCOMPARE(bench.fake.controls.State(EntryOf(TestId::DiskWrite).Result()).hint, QString());
        QVERIFY(!bench.fake.controls.State(EntryOf(TestId::Memory).Result()).hint.isEmpty());
        QCOMPARE(bench.Saved().size(), 2);
        QCOMPARE(bench.fake.log.Matching("results history changed").size(), 2);
    }

    void runWithoutAFinishedTestIsNotSaved() {
        RunBench bench;
        TickOnly(bench.fake.controls, {});
        bench.form.StartClick();
        QVERIFY(bench.fake.store.runs.isEmpty());
        QCOMPARE(bench.fake.log.Matching("store "), QStringList{});
    }

    // A store that cannot be written costs only the stored run: the labels, the total, the
    // completion box and Report stay as after any run, and a box says why.
    void unwritableHistoryShowsWhyAndKeepsTheResults_data() {
        QTest::addColumn<int>("error");
        QTest::newRow("disk full") << ENOSPC;
        QTest::newRow("folder not writable") << EACCES;
    }
    void unwritableHistoryShowsWhyAndKeepsTheResults() {
        QFETCH(int, error);
        RecordedForm bench;
        bench.suite.times = {{"integer", 12}, {"memory", 3}};
        bench.fake.store.addError = error;
        bench.form.StartClick();
        const QStringList boxes = bench.Boxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0], Completed);
        QVERIFY(
            boxes[1].startsWith(QStringLiteral("box error The results could not be added to the history "
                                               "/fake/data/TAVORN/results.sqlite")));
        QVERIFY(boxes[1].endsWith(QString::fromLocal8Bit(std::strerror(error))));
        QCOMPARE(bench.form.Store().Time(TestId::Integer).elapsed, Tenths(12));
        QCOMPARE(bench.State(Control::TotalResult).text, QStringLiteral("  1.5sec"));
        QVERIFY(bench.State(Control::ReportButton).enabled);
        QVERIFY(bench.State(Control::StartButton).enabled);
    }
};

QTEST_GUILESS_MAIN(HistoryRunsTest)
#include "test_history_runs.moc"
