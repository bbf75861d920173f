/*
 * Checks what a run records about the state of the machine, which warnings follow from it, and how
 * the record survives being written as JSON. The warning tests start from a quiet run, change a
 * few fields and compare the resulting keys. The recorder tests move a fake clock and fake CPU
 * counters between the calls that open and close a test, and one test goes through the whole main
 * window to see the record and its warning arrive. Unknown values, written as -1 or an empty
 * string, run through the tests as a case of their own.
 */
#include "core/MainWindowLogic.h"
#include "core/TickClock.h"
#include "core/conditions/ConditionsRecorder.h"
#include "core/conditions/RunWarnings.h"
#include "core/history/RunRecordJson.h"
#include "fake/FakePlatform.h"
#include "fake/RecordedForm.h"

#include <QtTest>

#include <functional>

namespace {

using Tweak = std::function<void(RunRecord&)>;

// A quiet run on mains power with the performance governor, as the rules see one.
RunRecord QuietRun() {
    // The base for the rule tests: it must produce no warning, so that a key seen after a change
    // comes from that change. The container is filled in on purpose, as being in one raises no
    // warning.
    RunRecord run;
    run.date = QDateTime(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC);
    run.complete = true;
    run.machine.processorCount = 8;
    run.programVersion = QStringLiteral("1.20");
    run.conditions.kernel = QStringLiteral("6.1.0-28-amd64");
    run.conditions.virtualMachine = QStringLiteral("none");
    run.conditions.container = QStringLiteral("docker");
    // Two processors are listed so that a row can change one of them and show that a single
    // deviating governor is enough.
    run.conditions.governors = {QStringLiteral("performance"), QStringLiteral("performance")};
    run.conditions.frequencyDriver = QStringLiteral("acpi-cpufreq");
    run.conditions.loadAverage = 0.3;
    run.conditions.power = QStringLiteral("ac");
    run.conditions.throttleEvents = 0;
    run.conditions.swapPages = 0;
    run.conditions.fileSystem = QStringLiteral("ext4");
    run.conditions.filesCompressed = QStringLiteral("no");
    // The rows below reach these by position: 0 is a computing test, 1 a drawing test and 2 a disk
    // test. Keep the order when adding one.
    run.tests = {{QStringLiteral("integer"), 3, 0.31, 1, QStringLiteral("KInOp/sec"), false, 1, 0.02},
                 {QStringLiteral("circle"), 5, 0.52, 1, QStringLiteral("Draws/sec"), false, 1, 0.02},
                 {QStringLiteral("write"), 9, 0.91, 1, QStringLiteral("MByte/sec"), false, 1, 0.02}};
    return run;
}

// Reduces warnings to their keys in the order they were given, with (i) marking those that merely
// inform. Comparing the result therefore checks level and order as well as presence.
QStringList Keys(const QList<RunWarning>& warnings) {
    QStringList keys;
    for (const RunWarning& warning : warnings)
        keys << warning.key + (warning.level == RunWarning::Level::Information ? QStringLiteral("(i)") : QString());
    return keys;
}

}  // namespace

class RunConditionsTest : public QObject {
    Q_OBJECT

private slots:
    // Lambdas are wrapped in Tweak because a row value must have exactly the type of its column,
    // and a bare lambda has a type of its own.
    void warningRules_data() {
        QTest::addColumn<Tweak>("tweak");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("quiet") << Tweak([](RunRecord&) {}) << QStringList{};
        // Unknown is not bad news: default conditions and a share of -1 must stay silent rather
        // than be taken for measured values.
        QTest::newRow("nothing known") << Tweak([](RunRecord& r) {
            r.conditions = RunConditions{};
            for (TestResult& t : r.tests) t.othersCpu = -1;
        }) << QStringList{};
        QTest::newRow("others busy in a timed part")
            << Tweak([](RunRecord& r) { r.tests[0].othersCpu = 0.35; }) << QStringList{"othersBusy"};
        // The limit itself is still fine; the share has to exceed 0.1 of a CPU to count.
        QTest::newRow("a tenth is not yet busy")
            << Tweak([](RunRecord& r) { r.tests[0].othersCpu = 0.1; }) << QStringList{};
        // While circles are drawn, the display server works on behalf of the test, so even 0.9 of
        // a CPU used by others raises nothing here.
        QTest::newRow("the display server drawing is not others'")
            << Tweak([](RunRecord& r) { r.tests[1].othersCpu = 0.9; }) << QStringList{};
        QTest::newRow("powersave under acpi-cpufreq")
            << Tweak([](RunRecord& r) { r.conditions.governors[1] = QStringLiteral("powersave"); })
            << QStringList{"governor"};
        // Under intel_pstate, powersave still raises the frequency with the load, so it earns a
        // note instead of the warning it gets under acpi-cpufreq.
        QTest::newRow("powersave under intel_pstate") << Tweak([](RunRecord& r) {
            r.conditions.governors = {QStringLiteral("powersave"), QStringLiteral("powersave")};
            r.conditions.frequencyDriver = QStringLiteral("intel_pstate");
        }) << QStringList{"governorNormal(i)"};
        // The exception is for powersave alone; another governor under the same driver is still a
        // warning.
        QTest::newRow("ondemand under intel_pstate") << Tweak([](RunRecord& r) {
            r.conditions.governors = {QStringLiteral("ondemand")};
            r.conditions.frequencyDriver = QStringLiteral("intel_pstate");
        }) << QStringList{"governor"};
        QTest::newRow("battery") << Tweak([](RunRecord& r) { r.conditions.power = QStringLiteral("battery"); })
                                 << QStringList{"battery"};
        QTest::newRow("throttled") << Tweak([](RunRecord& r) { r.conditions.throttleEvents = 2; })
                                   << QStringList{"throttled"};
        QTest::newRow("swapped") << Tweak([](RunRecord& r) { r.conditions.swapPages = 40; }) << QStringList{"swapped"};
        // The limit depends on the number of processors: 2.0 passes on eight, 2.5 does not, and on
        // a single processor 1.2 is already high.
        QTest::newRow("load of 2 on 8 processors")
            << Tweak([](RunRecord& r) { r.conditions.loadAverage = 2.0; }) << QStringList{};
        QTest::newRow("load of 2.5 on 8 processors")
            << Tweak([](RunRecord& r) { r.conditions.loadAverage = 2.5; }) << QStringList{"highLoad"};
        QTest::newRow("load of 1.2 on 1 processor") << Tweak([](RunRecord& r) {
            r.conditions.loadAverage = 1.2;
            r.machine.processorCount = 1;
        }) << QStringList{"highLoad"};
        // The rule looks at the flag of the single test; the run's own filesCompressed still says
        // no in this row.
        QTest::newRow("compressed files")
            << Tweak([](RunRecord& r) { r.tests[2].compressed = true; }) << QStringList{"compressed"};
        QTest::newRow("memory file system")
            << Tweak([](RunRecord& r) { r.conditions.fileSystem = QStringLiteral("tmpfs"); })
            << QStringList{"memoryFileSystem"};
        QTest::newRow("virtual machine") << Tweak([](RunRecord& r) {
            r.conditions.virtualMachine = QStringLiteral("KVM");
        }) << QStringList{"virtualMachine(i)"};
        // Several findings at once pin the order: warnings come first, in a fixed sequence, and
        // the note about the guest follows them.
        QTest::newRow("busy laptop in a guest") << Tweak([](RunRecord& r) {
            r.conditions.virtualMachine = QStringLiteral("virtual machine");
            r.conditions.power = QStringLiteral("battery");
            r.tests[2].othersCpu = 1.5;
        }) << QStringList{"othersBusy", "battery", "virtualMachine(i)"};
    }
    void warningRules() {
        QFETCH(Tweak, tweak);
        QFETCH(QStringList, keys);
        // Built anew for each row, so one row's change cannot leak into the next.
        RunRecord run = QuietRun();
        tweak(run);
        QCOMPARE(Keys(WarningsOf(run)), keys);
    }

    void warningsNameWhatTheyFound() {
        RunRecord run = QuietRun();
        run.tests[2].othersCpu = 1.5;
        run.conditions.swapPages = 40;
        run.conditions.virtualMachine = QStringLiteral("KVM");
        // The text uses the test's display name, HDD Write, not its key, and gives the share with
        // two decimals.
        QCOMPARE(WarningLines(WarningsOf(run), false),
                 QStringLiteral("warning: other programs used more than a tenth of a CPU during: HDD Write (1.50 CPU)\n"
                                "warning: 40 pages were swapped in or out during the run\n"
                                "note: running in a virtual machine (KVM)"));
        // When the kind of guest is not known by name, the brackets are left out instead of
        // repeating the words. The leading line break in the comparison makes sure the note is a
        // whole line.
        run.conditions.virtualMachine = QStringLiteral("virtual machine");
        QVERIFY(WarningLines(WarningsOf(run), false).endsWith(QLatin1String("\nnote: running in a virtual machine")));
    }

    // Busy processes beside the run: the test's routine sees other work, the run carries the warning, and
    // the conditions are read once at its start.
    void aRunRecordsItsConditions() {
        FakePlatform fake;
        fake.conditions.busyPerSample = 30;  // every reading 30 s of CPU later, 10 s of them this process's
        // Each pair of readings thus leaves 30 - 10 = 20 s of CPU to others, far above a tenth of
        // a CPU for a part lasting milliseconds.
        fake.conditions.ownPerSample = 10;
        fake.conditions.base.throttleEvents = 5;
        std::int64_t readings = 0;  // the fake copies take no time: each reading of the clock a millisecond later
        // A timed part must have a length, or there would be nothing to divide the others' CPU
        // time by. The lambda holds a reference to readings, which therefore has to outlive the
        // run.
        fake.clock.unseenWorkNs = [&readings] { return ++readings * 1'000'000; };
        MainWindowLogic form(fake.ports);
        form.Created();
        TickOnly(fake.controls, {7});  // Memory, whose routine pauses on the clock
        form.StartClick();
        QCOMPARE(fake.store.runs.size(), 1);
        const RunRecord& run = fake.store.runs.front();
        QCOMPARE(run.format, 2);
        QCOMPARE(run.programVersion, QStringLiteral("1.20"));
        QCOMPARE(run.conditions.kernel, fake.conditions.kernel);
        QCOMPARE(run.conditions.container, fake.conditions.container);
        QCOMPARE(run.conditions.governors, (QStringList{"performance", "performance"}));
        QCOMPARE(run.conditions.frequencyDriver, QStringLiteral("intel_pstate"));
        QCOMPARE(run.conditions.minKHz, std::int64_t(2400000));
        // The fake's counter stands at 5 and does not move, so the run records 0: it keeps the
        // events that happened during the run, not the counter's total.
        QCOMPARE(run.conditions.throttleEvents, std::int64_t(0));
        QCOMPARE(run.conditions.fileSystem, QStringLiteral("ext4"));
        // Left empty, meaning unknown, since the answer comes from writing files.
        QCOMPARE(run.conditions.filesCompressed, QString());  // no disk test ran
        QCOMPARE(run.tests.size(), 1);
        for (const TestResult& test : run.tests) {
            QCOMPARE(test.revision, 1);
            QVERIFY(test.othersCpu > 0.1);
        }
        QCOMPARE(Keys(WarningsOf(run)), QStringList{"othersBusy"});
        // The user meets the warning as the hint of the total, so it has to reach the control as
        // well as the record.
        QVERIFY(fake.controls.State(Control::TotalResult).hint.contains(QStringLiteral("other programs used")));
    }

    // No part is timed with StartTiming here, so the share covers the whole span from BeforeTest
    // to AfterTest. The fake adds its per-sample amounts between the two readings.
    void othersTimeIsTheBusyTimeLessOursOverTheWallTime() {
        FakePlatform fake;
        RunState store;
        ConditionsRecorder recorder(fake.conditions, fake.clock, store);
        fake.conditions.busyPerSample = 3;
        fake.conditions.ownPerSample = 2;
        recorder.Begin();
        recorder.BeforeTest();
        fake.clock.nowMs += 2000;
        recorder.AfterTest(TestId::Memory);
        QCOMPARE(store.Time(TestId::Memory).othersCpu, 0.5);  // (3 - 2) s over 2 s
        fake.conditions.ownPerSample = 4;                     // coarse counters: ours seemed to grow faster than all
        recorder.BeforeTest();
        fake.clock.nowMs += 1000;
        recorder.AfterTest(TestId::Float);
        // 3 - 4 = -1 s would give a negative share, which could be mistaken for the -1 of an
        // unknown one, so it is held at 0.
        QCOMPARE(store.Time(TestId::Float).othersCpu, 0.0);
        // one count of the coarse counters is noise, not a busy machine
        fake.conditions.base.timeResolution = 0.01;
        fake.conditions.busyPerSample = 2.015;
        fake.conditions.ownPerSample = 2;
        recorder.BeforeTest();
        fake.clock.nowMs += 1000;
        recorder.AfterTest(TestId::Circle);
        // The others' time comes to 2.015 - 2 = 0.015 s in a second; with counters that step by
        // 0.01 s this is reported as 0, not as 0.015.
        QCOMPARE(store.Time(TestId::Circle).othersCpu, 0.0);
        // counters read a moment apart never make more processors busy than there are
        fake.conditions.base.processors = 2;
        fake.conditions.busyPerSample = 9;
        recorder.BeforeTest();
        fake.clock.nowMs += 1000;
        recorder.AfterTest(TestId::Text);
        // 9 - 2 = 7 s within one second would mean seven busy processors, so the share is capped
        // at the two that exist.
        QCOMPARE(store.Time(TestId::Text).othersCpu, 2.0);
        fake.conditions.base.busySeconds = -1;
        recorder.BeforeTest();
        recorder.AfterTest(TestId::Integer);
        // Without a readable busy time the share is stored as unknown, not as 0, which would claim
        // that nobody else was working.
        QCOMPARE(store.Time(TestId::Integer).othersCpu, -1.0);
    }

    // A routine's pauses and preparations are not measured: what others did then does not count.
    void othersTimeIsReadOverTheTimedPartsOnly() {
        FakePlatform fake;
        RunState store;
        ConditionsRecorder recorder(fake.conditions, fake.clock, store);
        // The counters start well above zero, so the result can come out right only if growth is
        // used and not the totals. The process's own time stays at 10, which makes the whole
        // growth the others'.
        fake.conditions.base.busySeconds = 100;
        fake.conditions.base.ownSeconds = 10;
        recorder.Begin();
        recorder.BeforeTest();
        TestTime& time = store.Time(TestId::DiskWrite);
        // Moves the clock and the busy counter between start and end, with the recorder passed to
        // both calls so that it takes its readings exactly there.
        const auto timedPart = [&](int ms, double othersSeconds) {
            StartTiming(time, fake.clock, &recorder);
            fake.clock.nowMs += ms;
            fake.conditions.base.busySeconds += othersSeconds;
            EndTiming(time, fake.clock, &recorder);
        };
        fake.clock.nowMs += 2000;  // a pause in which another program was busy on two processors
        fake.conditions.base.busySeconds += 4;
        timedPart(1000, 0.5);
        // Work between two timed parts, which must be left out just like the pause before the
        // first.
        fake.conditions.base.busySeconds += 3;
        timedPart(1000, 0.1);
        recorder.AfterTest(TestId::DiskWrite);
        // Counting the whole span would give (4 + 0.5 + 3 + 0.1) s over 4 s = 1.9. QCOMPARE allows
        // doubles a tiny relative error, so the sums need not be exact.
        QCOMPARE(time.othersCpu, 0.3);  // (0.5 + 0.1) s over 2 s
    }

    // A line of format 1 has no conditions, program version, revision or share. It must still
    // load, with defaults that mean unknown, and must not raise warnings about things nobody
    // recorded.
    void olderLinesLoadWithUnknownConditions() {
        const QByteArray line =
            R"({"format":1,"date":"2026-12-17T05:18:00+09:00","complete":true,"yourName":"","pcName":"desk",)"
            R"("machine":{"processor":"X"},"tests":[{"key":"integer","tenths":3,"seconds":0.31,"rate":2,"unit":"KInOp/sec"}]})";
        const std::optional<RunRecord> run = RunFromLine(line);
        // Stops the test before the optional is dereferenced if the line could not be read.
        QVERIFY(run);
        QCOMPARE(run->format, 1);
        QCOMPARE(run->conditions, RunConditions{});
        QCOMPARE(run->programVersion, QString());
        QCOMPARE(run->tests.front().revision, 0);
        QCOMPARE(run->tests.front().othersCpu, -1.0);
        QVERIFY(WarningsOf(*run).isEmpty());
    }

    void conditionsRoundTripWithUnknownsAsNull() {
        RunRecord run = QuietRun();
        // Covers the two ways of saying unknown, an empty string and -1. Both are written as null,
        // and reading null has to restore the original form, or the final comparison of the
        // records fails.
        run.conditions.boost = QString();
        run.conditions.maxKHz = -1;
        run.tests[1].othersCpu = -1;
        const QJsonObject object = RunToJson(run);
        QVERIFY(object.value("conditions").toObject().value("boost").isNull());
        QVERIFY(object.value("conditions").toObject().value("maxKHz").isNull());
        const std::optional<RunRecord> back = RunFromJson(object);
        QVERIFY(back);
        QCOMPARE(*back, run);
    }
};

// Unlike the guiless main of the other tests, QTEST_MAIN creates the application object for the
// GUI modules the test is linked with.
QTEST_MAIN(RunConditionsTest)
#include "test_run_conditions.moc"
