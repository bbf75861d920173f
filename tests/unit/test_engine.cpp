/*
 * Runs the engine on a fake platform with a recording suite and checks what it reports, stores and
 * cleans up. A listener turns the engine's callbacks into short text lines, so a whole plan can be
 * compared as one list of strings. EngineBench wires platform, suite, engine and listener
 * together, and a test adjusts the fakes before it calls Run(). The cases cover the order of tests
 * and runs, stops, failing routines, refused records and an engine without a store.
 */
#include "core/conditions/RunWarnings.h"
#include "core/engine/RunEngine.h"
#include "fake/FakePlatform.h"
#include "fake/RecordingSuite.h"

#include <QtTest>

namespace {

// The engine's events as short lines, and the records of the runs that ended.
struct EventRecorder : RunListener {
    // Lines are appended in the order of the callbacks, so comparing this list checks the sequence
    // as well as the content. Some tests also count lines by substring, so a change of wording
    // here can alter those counts.
    QStringList events;
    QList<RunEnd> ends;

    // Whatever is not AllCores is shown as "window".
    static QString Kind(RunKind kind) { return kind == RunKind::AllCores ? "all-cores" : "window"; }
    void RunStarting(const RunStart& start) override {
        events << QStringLiteral("run %1%2").arg(Kind(start.kind), start.warmup ? " warm-up" : "");
    }
    void RunStarted(const RunStart&) override {}
    // A null test stands for the preparation of the disk data, which is announced like a test but
    // has no "done" line.
    void TestStarting(const TestEntry* test) override {
        events << (test ? QStringLiteral("test ") + QLatin1String(test->key) : QStringLiteral("prepare disk data"));
    }
    void TestFinished(const TestEntry& test, const RunState&) override {
        events << QStringLiteral("done ") + QLatin1String(test.key);
    }
    void Notice(const QString& text, BoxIcon) override { events << QStringLiteral("notice ") + text; }
    // A failure is looked at first, so a run that failed is not listed as merely stopped.
    void TestsEnded(const TestsEnd& end, const RunState&) override {
        events << (!end.failure.isEmpty() ? QStringLiteral("failed: ") + end.failure
                   : end.complete         ? QStringLiteral("tests complete")
                                          : QStringLiteral("tests stopped"));
    }
    void RunEnded(const RunEnd& end, const RunState&) override {
        ends << end;
        // A run that ends without a record counts as 0 tests. The wording ", stored" against ",
        // not stored" matters, because plansGiveTheirEvents filters on it.
        events << QStringLiteral("ended %1, %2 tests, %3")
                      .arg(end.complete ? "complete" : "stopped")
                      .arg(end.record ? end.record->tests.size() : 0)
                      .arg(end.stored ? "stored" : "not stored");
    }
};

// The order of the members matters: they are constructed from top to bottom, the suite takes the
// log of the fake, and the engine takes both the fake's ports and the suite.
struct EngineBench {
    FakePlatform fake;
    RecordingSuite suite{fake.log};
    RunEngine engine{EnginePorts{.clock = fake.clock,
                                 .machine = fake.machine,
                                 .location = fake.location,
                                 .store = &fake.store,
                                 .identity = {QStringLiteral("machine-1"), QStringLiteral("host-1")}},
                     suite};
    EventRecorder recorder;

    EngineBench() {
        // The suite is built before the engine, so it can only be given the engine's state here,
        // once both exist.
        suite.store = &engine.State();
        engine.AddListener(recorder);
    }
    // Turns keys into a set of flags indexed by catalogue entry. The order of the keys is lost,
    // and a key that is not in the catalogue selects nothing without any complaint.
    static TestSet Tests(const QStringList& keys) {
        TestSet tests{};
        for (const TestEntry& test : TestCatalog) tests[test.Index()] = keys.contains(QLatin1String(test.key));
        return tests;
    }
};

// The closing line of a complete, stored run of one test, shared by several rows below.
const QString WindowRunOf1 = QStringLiteral("ended complete, 1 tests, stored");

}  // namespace

class EngineTest : public QObject {
    Q_OBJECT
private slots:
    // `stopAfter`: a stop is asked for once that many tests have finished (-1: never).
    void plansGiveTheirEvents_data() {
        QTest::addColumn<QStringList>("tests");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("warmup");
        QTest::addColumn<int>("stopAfter");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QStringList>("events");
        // The keys are given out of order on purpose: "read" comes first in the list but runs
        // last, and the disk data is prepared just before it.
        QTest::newRow("window tests in their order")
            << QStringList{"read", "integer", "memory"} << 1 << 0 << -1 << true
            << QStringList{"run window",     "test integer",
                           "done integer",   "test memory",
                           "done memory",    "prepare disk data",
                           "test read",      "done read",
                           "tests complete", "ended complete, 3 tests, stored"};
        // The all-core tests are listed around "memory", yet they wait for the window run to end
        // and then form a second run with its own record.
        QTest::newRow("all-core tests as a run of their own after the window's")
            << QStringList{"float-all", "memory", "integer-all"} << 1 << 0 << -1 << true
            << QStringList{"run window",     "test memory",    "done memory",      "tests complete",
                           WindowRunOf1,     "run all-cores",  "test integer-all", "done integer-all",
                           "test float-all", "done float-all", "tests complete",   "ended complete, 2 tests, stored"};
        // One warm-up and two repeats make three runs, of which only the last two are stored.
        QTest::newRow("warm-up runs are neither stored nor counted")
            << QStringList{"memory"} << 2 << 1 << -1 << true << QStringList{"run window warm-up",
                                                                            "test memory",
                                                                            "done memory",
                                                                            "tests complete",
                                                                            "ended complete, 1 tests, not stored",
                                                                            "run window",
                                                                            "test memory",
                                                                            "done memory",
                                                                            "tests complete",
                                                                            WindowRunOf1,
                                                                            "run window",
                                                                            "test memory",
                                                                            "done memory",
                                                                            "tests complete",
                                                                            WindowRunOf1};
        // The stop is noticed before "memory" starts. The run counts as stopped, but its one
        // finished test is still stored.
        QTest::newRow("a stop before a window test ends the run")
            << QStringList{"integer", "memory", "write"} << 1 << 0 << 1 << false
            << QStringList{"run window", "test integer", "done integer", "tests stopped",
                           "ended stopped, 1 tests, stored"};
        QTest::newRow("a stop before an all-core test ends that run")
            << QStringList{"integer-all", "float-all"} << 1 << 0 << 1 << false
            << QStringList{"run all-cores", "test integer-all", "done integer-all", "tests stopped",
                           "ended stopped, 1 tests, stored"};
        // The stop comes after the only test of the first run, so that run is complete and stored.
        // Two repeats are left undone, which is why Run() still returns false.
        QTest::newRow("a stop between runs ends the series")
            << QStringList{"memory"} << 3 << 0 << 1 << false
            << QStringList{"run window", "test memory", "done memory", "tests complete", WindowRunOf1};
        // Stopping after "memory" comes ahead of the preparation step, so no "prepare disk data"
        // line appears.
        QTest::newRow("a stop before the disk data leaves it unprepared")
            << QStringList{"memory", "read"} << 1 << 0 << 1 << false
            << QStringList{"run window", "test memory", "done memory", "tests stopped",
                           "ended stopped, 1 tests, stored"};
        // With stopAfter 0 the condition already holds at the first question (0 >= 0), so not even
        // a run start is reported.
        QTest::newRow("a stop before anything runs nothing")
            << QStringList{"memory"} << 2 << 0 << 0 << false << QStringList{};
    }
    void plansGiveTheirEvents() {
        QFETCH(QStringList, tests);
        QFETCH(int, repeat);
        QFETCH(int, warmup);
        QFETCH(int, stopAfter);
        QFETCH(bool, complete);
        QFETCH(QStringList, events);
        EngineBench bench;
        const FixedChoice chosen(EngineBench::Tests(tests));
        // Counts finished tests from the recorder's own lines, across all runs of the series and
        // including warm-ups.
        const auto finished = [&bench] { return static_cast<int>(bench.recorder.events.filter("done ").size()); };
        const bool ended = bench.engine.Run({.tests = chosen, .repeat = repeat, .warmup = warmup, .stopRequested = [&] {
                                                 // The first half keeps -1 from meaning an immediate
                                                 // stop, since any count is at least -1.
                                                 return stopAfter >= 0 && finished() >= stopAfter;
                                             }});
        QCOMPARE(bench.recorder.events, events);
        QCOMPARE(ended, complete);
        // The filter text ", stored" does not occur in ", not stored", so warm-up runs are left
        // out of the expected number of store calls.
        QCOMPARE(bench.fake.log.Matching("store add").size(), events.filter(", stored").size());
        // every run that began gave its work files back
        QCOMPARE(bench.fake.log.Matching("call RemoveWorkFiles").size(), events.filter("run window").size());
    }

    // One record per run, built by the engine for either kind: identity, conditions, revisions and the
    // warnings the conditions call for.
    void everyKindOfRunGetsAFullRecord_data() {
        QTest::addColumn<QString>("test");
        QTest::newRow("window test") << "memory";
        QTest::newRow("all-core test") << "integer-all";
    }
    void everyKindOfRunGetsAFullRecord() {
        QFETCH(QString, test);
        EngineBench bench;
        // The first field is the governor; it must come back in the record's governors and lead to
        // the "governor" warning.
        bench.fake.conditions.policies = {{QStringLiteral("powersave"), QString(), QStringLiteral("acpi-cpufreq")}};
        bench.fake.cpu.mhz = 3100;
        bench.fake.conditions.busyPerSample = 0.5;  // other programs busy while the test runs for a second
        // The hook runs while the test does and is filed under the test's key, so it must use the
        // key that is chosen below. It moves the fake clock on by 1000 ms without any real
        // waiting.
        bench.suite.during[test] = [&bench] { bench.fake.clock.nowMs += 1000; };
        const FixedChoice chosen(EngineBench::Tests({test}));
        QVERIFY(bench.engine.Run({.tests = chosen}));
        // QCOMPARE leaves the function when it fails, so first() below is not reached with an
        // empty list.
        QCOMPARE(bench.recorder.ends.size(), 1);
        const RunRecord& run = *bench.recorder.ends.first().record;
        QVERIFY(run.complete);
        QCOMPARE(run.machineId, QStringLiteral("machine-1"));
        QCOMPARE(run.host, QStringLiteral("host-1"));
        QVERIFY(!run.runId.isEmpty());
        QCOMPARE(run.machine.clockMHz, 3100.0);
        QCOMPARE(run.conditions.kernel, QStringLiteral("6.1.0-fake-amd64"));
        QCOMPARE(run.conditions.governors, QStringList{"powersave"});
        QCOMPARE(run.conditions.fileSystem, QStringLiteral("ext4"));
        QCOMPARE(run.tests.size(), 1);
        QCOMPARE(run.tests.first().key, test);
        // The share set as busyPerSample has to arrive unchanged in the test's own result.
        QCOMPARE(run.tests.first().othersCpu, 0.5);
        QStringList warnings;
        for (const RunWarning& warning : WarningsOf(run)) warnings << warning.key;
        // Only these two warnings are required; others may be present. On failure the message
        // lists the keys that were found.
        QVERIFY2(warnings.contains("governor") && warnings.contains("othersBusy"), qPrintable(warnings.join(',')));
    }

    // A failing routine ends the run: the failure is told, the work files go, the finished tests are kept.
    void aFailureEndsTheRunAndKeepsWhatFinished() {
        EngineBench bench;
        // "write" runs before "read" in the engine's order, so the failure strikes after the disk
        // data is prepared and "read" is never started.
        bench.suite.failing = QStringLiteral("write");
        const FixedChoice chosen(EngineBench::Tests({"memory", "write", "read"}));
        // Two runs are asked for, but the failure ends the whole series: Run() returns false and
        // the events show a single run.
        QVERIFY(!bench.engine.Run({.tests = chosen, .repeat = 2}));
        QCOMPARE(bench.recorder.events,
                 (QStringList{"run window", "test memory", "done memory", "prepare disk data", "test write",
                              "failed: No space left on device", "ended stopped, 1 tests, stored"}));
        // The cleanup takes place once even though the run failed.
        QCOMPARE(bench.fake.log.Matching("call RemoveWorkFiles").size(), 1);
    }

    // A store that refuses the run is said at the run's end; the run itself stands.
    void aRefusedRecordIsReportedNotFatal() {
        EngineBench bench;
        // Makes the fake store answer each add with "no space left".
        bench.fake.store.addError = ENOSPC;
        const FixedChoice chosen(EngineBench::Tests({"memory"}));
        // Run() still returns true and the second run takes place, so a refused record affects
        // neither the result nor the series.
        QVERIFY(bench.engine.Run({.tests = chosen, .repeat = 2}));
        QCOMPARE(bench.recorder.ends.size(), 2);
        for (const RunEnd& end : bench.recorder.ends) {
            QVERIFY(!end.stored);
            // The failure text must name the store, so that a reader can tell which one refused.
            QVERIFY2(end.storeFailure.contains(bench.fake.store.Name()), qPrintable(end.storeFailure));
        }
    }

    // Where no store is kept, nothing is stored and nothing fails.
    void withoutHistoryNothingIsStored() {
        FakePlatform fake;
        RecordingSuite suite{fake.log};
        // EngineBench always passes a store, so this engine is put together by hand, with a null
        // store and an empty identity.
        RunEngine engine{EnginePorts{fake.clock, fake.machine, fake.location, nullptr, {}}, suite};
        // The same wiring as in the EngineBench constructor; it has to be done before Run().
        suite.store = &engine.State();
        EventRecorder recorder;
        engine.AddListener(recorder);
        const FixedChoice chosen(EngineBench::Tests({"memory"}));
        QVERIFY(engine.Run({.tests = chosen}));
        // The run counts as complete although no record was stored.
        QCOMPARE(recorder.events.last(), QStringLiteral("ended complete, 1 tests, not stored"));
        QVERIFY(fake.log.Matching("store").isEmpty());
    }
};

// Starts the tests without a GUI application, so they can run where there is no display.
QTEST_GUILESS_MAIN(EngineTest)
#include "test_engine.moc"
