/*
 * Checks how a run becomes a history record and survives storage: a record goes to one JSON line
 * and back, a history file with damaged lines loads around them, and a record is built from
 * measured times and machine facts. SampleRun makes the records the storage tests compare, and
 * fakes take the place of the history file and the platform, so the expected facts are fixed
 * values. Each test makes its own data and depends on no other having run.
 */
#include "core/TestCatalog.h"
#include "core/history/RecordOfRun.h"
#include "core/history/ResultsHistory.h"
#include "core/history/RunRecordJson.h"
#include "fake/FakeHistoryFile.h"
#include "fake/FakePlatform.h"

#include <QtTest>

namespace {

// The memory rate follows from memorySeconds: 0.5 s gives 10240 / (0.5 * 10) = 2048. With 0 s the
// division gives infinity, so a caller that passes 0 must set that rate itself.
RunRecord SampleRun(const QString& pcName, double memorySeconds) {
    RunRecord run;
    run.date = QDateTime(QDate(2026, 12, 17), QTime(3, 4, 5), Qt::OffsetFromUTC, 9 * 3600);
    run.complete = true;
    run.yourName = QStringLiteral("山田 \"Tester\", x");
    run.pcName = pcName;
    run.machine.processor = QStringLiteral("GenuineFake Fake Processor");
    run.machine.clockMHz = 2400.25;
    run.machine.memoryTotalMB = 16001;
    run.machine.workDrive = QStringLiteral("C:\\");
    run.machine.fileSystem = QStringLiteral("ext4");
    run.tests = {
        {QStringLiteral("integer"), 3, 0.3123, 1280737.7, QStringLiteral("KInOp/sec")},
        {QStringLiteral("memory"), 0, memorySeconds, 10240 / (memorySeconds * 10), QStringLiteral("MByte/sec")}};
    return run;
}

QByteArray Line(const RunRecord& run) { return RunToLine(run); }

}  // namespace

// Qt Test runs each private slot as a test; a slot named with _data fills the table whose rows the
// slot of the same name then fetches one by one.
class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void runRoundTrip_data() {
        QTest::addColumn<RunRecord>("run");
        QTest::newRow("complete run, offset ahead of UTC") << SampleRun(QStringLiteral("desk"), 0.0462);
        RunRecord west = SampleRun(QStringLiteral("ノート"), 0.0001);
        // The offset is -12600 s, that is -03:30, so the half hour has to survive as well as the
        // sign.
        west.date = QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59), Qt::OffsetFromUTC, -(3 * 3600 + 1800));
        west.complete = false;
        QTest::newRow("stopped run, offset behind UTC") << west;
        RunRecord bare;
        bare.date = QDateTime(QDate(2025, 6, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("no test, empty names, UTC") << bare;
        RunRecord zero = SampleRun(QString(), 0);
        // Replaces the infinite rate that SampleRun computes for 0 s, since JSON has no number for
        // infinity.
        zero.tests[1].rate = 0;
        QTest::newRow("zero seconds") << zero;
    }
    void runRoundTrip() {
        QFETCH(RunRecord, run);
        const QByteArray line = RunToLine(run);
        QVERIFY(!line.contains('\n'));
        const std::optional<RunRecord> back = RunFromLine(line);
        QVERIFY(back);
        QCOMPARE(*back, run);
        // QDateTime's == compares instants, so 03:04 at +09:00 equals 18:04 UTC of the day before;
        // the offset and the local time need their own checks.
        QCOMPARE(back->date.offsetFromUtc(), run.date.offsetFromUtc());
        QCOMPARE(back->date.time(), run.date.time());
    }

    void dateIsWrittenWithItsOffset() {
        const QJsonObject object = RunToJson(SampleRun(QStringLiteral("desk"), 0.5));
        QCOMPARE(object.value("date").toString(), QStringLiteral("2026-12-17T03:04:05+09:00"));
        QCOMPARE(object.value("format").toInt(), 2);
    }

    void unreadableLinesAreSkippedWithTheirNumbers() {
        FakeHistoryFile file;
        const RunRecord first = SampleRun(QStringLiteral("one"), 0.5);
        const RunRecord second = SampleRun(QStringLiteral("two"), 0.25);
        QByteArray torn = Line(second);
        // Cutting ten bytes off the end takes the closing brace with it, so the line is no longer
        // JSON, as after an interrupted write.
        torn.chop(10);
        file.lines = {Line(first), torn, "", "{\"format\":3,\"date\":\"2026-01-01T00:00:00Z\"}", "[1,2]", Line(second)};
        const LoadedHistory history = LoadHistory(file);
        QCOMPARE(history.entries.size(), 2);
        QCOMPARE(history.entries[0].run, first);
        QCOMPARE(history.entries[0].lineNumber, 1);
        QCOMPARE(history.entries[1].run, second);
        QCOMPARE(history.entries[1].lineNumber, 6);
        QCOMPARE(history.warnings.size(), 3);
        QVERIFY(history.warnings[0].contains(QStringLiteral("line 2 ")));
        QVERIFY(history.warnings[1].contains(QStringLiteral("line 4 ")));
        QVERIFY(history.warnings[2].contains(QStringLiteral("line 5 ")));
    }

    // Rates from the precise seconds with the report's work counts, in the report's units.
    void runFromStoreTakesFinishedTests_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<qint64>("preciseNs");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("unit");
        QTest::newRow("integer") << 0 << qint64(400'000'000) << 1'000'000.0 << "KInOp/sec";
        QTest::newRow("float") << 1 << qint64(2'000'000'000) << 200'000.0 << "KFlOp/sec";
        QTest::newRow("circle") << 3 << qint64(500'000'000) << 100'000.0 << "Draws/sec";
        QTest::newRow("scroll") << 6 << qint64(250'000'000) << 10'000.0 << "Lines/sec";
        QTest::newRow("memory") << 7 << qint64(40'000'000) << 25'600.0 << "MByte/sec";
        QTest::newRow("write") << 8 << qint64(2'000'000'000) << 50.0 << "MByte/sec";
        QTest::newRow("read") << 9 << qint64(80'000'000) << 1'250.0 << "MByte/sec";
        // A finished test of no measurable time gets rate 0 instead of a division by zero.
        QTest::newRow("zero time") << 7 << qint64(0) << 0.0 << "MByte/sec";
    }
    void runFromStoreTakesFinishedTests() {
        QFETCH(int, row);
        QFETCH(qint64, preciseNs);
        QFETCH(double, rate);
        QFETCH(QString, unit);
        RunState store;
        TestTime& time = store.Time(TestCatalog[row].id);
        // Whole tenths, the rest cut off: 250'000'000 ns gives 2 and 40'000'000 ns gives 0. The
        // rate must therefore come from preciseNs, or the memory row would have nothing to divide
        // by.
        time.elapsed = preciseNs / 100'000'000;
        time.preciseNs = preciseNs;
        time.finished = true;
        store.Time(TestId::Text).elapsed = 7;  // did not finish: left out
        const RunRecord run = RecordOfRun(store, MachineFacts{}, QDateTime::currentDateTime(), true, "y", "p");
        QCOMPARE(run.tests.size(), 1);
        QCOMPARE(run.tests[0].key, QString::fromLatin1(TestCatalog[row].key));
        QCOMPARE(run.tests[0].tenths, time.elapsed);
        QCOMPARE(run.tests[0].seconds, static_cast<double>(preciseNs) / 1e9);
        QCOMPARE(run.tests[0].rate, rate);
        QCOMPARE(run.tests[0].unit, unit);
    }

    void machineFactsComeFromTheReportsProbes() {
        FakePlatform fake;
        fake.settings.WriteString(QStringLiteral("Locate"), QStringLiteral("Drv"), QStringLiteral("C:\\"));
        // The clock is handed in, not probed, and must come out unchanged, while the other facts
        // come from the fakes.
        const MachineFacts machine = GatherMachineFacts(fake.machine, fake.location, 2400.5);
        QCOMPARE(machine.processor, QStringLiteral("GenuineFake Fake Processor"));
        QCOMPARE(machine.clockMHz, 2400.5);
        QCOMPARE(machine.l1DataKB, 16);
        QCOMPARE(machine.l2KB, 256);
        QCOMPARE(machine.processorCount, 2);
        QCOMPARE(machine.memoryTotalMB, 513);
        QCOMPARE(machine.memoryFreeMB, 129);
        QCOMPARE(machine.display, QStringLiteral("Fake Graphics Adapter"));
        QCOMPARE(machine.screenWidth, 1024);
        QCOMPARE(machine.colorDepth, 24);
        QVERIFY(machine.os.contains(QStringLiteral("Debian GNU/Linux 12")));
        QCOMPARE(machine.workDrive, QStringLiteral("C:\\"));
        QCOMPARE(machine.workPath, QStringLiteral("/fake/home/"));
        QCOMPARE(machine.fileSystem, QStringLiteral("ext4"));
        QCOMPARE(machine.totalMB, 102400);
        QCOMPARE(machine.freeMB, 51200);
    }
};

QTEST_GUILESS_MAIN(HistoryTest)
#include "test_history.moc"
