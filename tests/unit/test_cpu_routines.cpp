#include "core/MainWindowLogic.h"
#include "core/cpu/CpuLoops.h"
#include "core/cpu/CpuRoutines.h"
#include "fake/FakePlatform.h"
#include "fake/RecordedForm.h"
#include "fake/RecordingSuite.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <stdexcept>

using namespace CpuLoops;

namespace {

constexpr std::int32_t ShortPass = 1000;

// (a * i) div i on 32 bits with wrap-around, worked out through 64-bit arithmetic.
std::int32_t WrappedMulDiv(std::int32_t a, std::int32_t i) {
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(a) * i));
    return product / i;
}

// F(k) step by step, every result stored as a single-precision value before the next operation.
float ReferenceFloatPass(float start, std::int32_t rounds) {
    volatile float x = start;
    const volatile float y = 1e-7f;
    for (std::int32_t i = 0; i < rounds; ++i) {
        x = x + y;
        x = x - y;
        x = x * y;
        x = x / y;
    }
    return x;
}

enum class Load { Integer, Float };

struct CpuBench {
    FakePlatform fake;
    RunState store;
    CpuRoutines tests{fake.frame, fake.clock, fake.threads, store, {.roundsPerPass = ShortPass}};
    int processed = 0;

    // Message processing number deliverAt hands the worker's finish to the user-interface thread;
    // every processing moves the clock on by one second.
    void Run(Load load, int deliverAt) {
        fake.threads.heldProcessings = deliverAt - 1;
        fake.frame.onProcessMessages = [this] {
            ++processed;
            fake.clock.nowMs += 1000;
        };
        if (load == Load::Integer) {
            tests.StartIntegerWorker();
            tests.IntegerTest();
        } else {
            tests.StartFloatWorker();
            tests.FloatTest();
        }
    }
};

// The recording routines of a run, with the real Integer and Float tests in their place.
class CpuSuite : public RecordingSuite {
public:
    using RecordingSuite::RecordingSuite;
    void Run(TestId test) override {
        if (test == TestId::Integer) {
            cpu->StartIntegerWorker();
            return cpu->IntegerTest();
        }
        if (test == TestId::Float) {
            cpu->StartFloatWorker();
            return cpu->FloatTest();
        }
        RecordingSuite::Run(test);
    }
    CpuRoutines* cpu = nullptr;
};

// Milliseconds one pass of each load takes.
struct PassTimes {
    int integerWorker;
    int integerUi;
    int floatWorker;
    int floatUi;
};

// A run of the Integer and Float rows through the run sequence and the real CPU routines, whose passes
// only spend fake time, each under its own name ("IntegerWorker 3" is the integer worker's third pass).
// Every message processing takes a millisecond.
struct CpuRun {
    FakePlatform fake;
    CpuSuite suite{fake.log};
    MainWindowLogic form{fake.ports, suite};
    CpuRoutines cpu;
    int processings = 0;

    explicit CpuRun(PassTimes ms) : cpu(fake.frame, fake.clock, fake.threads, form.Store(), Loads(ms)) {
        suite.store = &form.Store();
        suite.cpu = &cpu;
        TickOnly(fake.controls, {0, 1});
        fake.frame.onProcessMessages = [this] {
            fake.clock.nowMs += 1;
            if (++processings > 100'000) throw std::runtime_error("a wait that never ends");
        };
    }
    CpuLoads Loads(PassTimes ms) {
        const auto spending = [this](const char* load, int passMs) -> CpuLoads::Pass {
            return [this, load, passMs](int k, std::int32_t) {
                fake.clock.Spend(QStringLiteral("%1 %2").arg(QLatin1String(load)).arg(k), passMs);
            };
        };
        return {.roundsPerPass = ShortPass,
                .integerWorker = spending("IntegerWorker", ms.integerWorker),
                .integerUi = spending("IntegerUi", ms.integerUi),
                .floatWorker = spending("FloatWorker", ms.floatWorker),
                .floatUi = spending("FloatUi", ms.floatUi)};
    }
};

QStringList FivePasses(const char* load, int ms, const char* thread) {
    QStringList passes;
    for (int k = 1; k <= Passes; ++k)
        passes << QStringLiteral("load %1 %2 %3 ms on %4").arg(load).arg(k).arg(ms).arg(thread);
    return passes;
}

}  // namespace

class CpuRoutinesTest : public QObject {
    Q_OBJECT
private slots:
    void integerPassesWrapAroundLikeTheProcessor_data() {
        QTest::addColumn<std::int32_t>("k");
        QTest::addColumn<std::int32_t>("rounds");
        QTest::newRow("first pass") << 1 << 1000;
        QTest::newRow("fifth pass") << 5 << 1000;
        QTest::newRow("products wrap") << 0x40000003 << 50;
        QTest::newRow("negative start") << -7 << 300;
        QTest::newRow("largest start") << std::numeric_limits<std::int32_t>::max() << 64;
    }
    void integerPassesWrapAroundLikeTheProcessor() {
        QFETCH(std::int32_t, k);
        QFETCH(std::int32_t, rounds);
        std::int32_t ui = k;
        std::int32_t b = k;  // a = k - 1 returns to itself every round
        for (std::int32_t i = 1; i <= rounds; ++i) {
            ui = WrappedMulDiv(ui, i);
            b = WrappedMulDiv(b, i);
        }
        QCOMPARE(IntegerUiPass(k, rounds), ui);
        const WorkerValues worker = IntegerWorkerPass(k, rounds);
        QCOMPARE(worker.a, static_cast<std::int32_t>(static_cast<std::uint32_t>(k) - 1u));
        QCOMPARE(worker.b, b);
    }

    void floatPassesRoundEveryStepToSinglePrecision_data() {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= Passes; ++k) QTest::addRow("F(%d)", k) << k;
    }
    void floatPassesRoundEveryStepToSinglePrecision() {
        QFETCH(int, k);
        // the stored starting value is the float nearest to k * 1e-7
        const float start = FloatStart(k);
        QCOMPARE(start, static_cast<float>(k * 1e-7));
        QVERIFY(std::fabs(static_cast<double>(start) - k * 1e-7) <= 0.5 * (std::nextafter(start, 1.0f) - start));
        const float x = FloatPass(k, ShortPass);
        QCOMPARE(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(ReferenceFloatPass(start, ShortPass)));
        QVERIFY(std::fabs(x - start) < start * 1e-4f);
    }

    void cpuTestWaitsForItsWorker_data() {
        QTest::addColumn<Load>("load");
        QTest::addColumn<int>("deliverAt");
        QTest::addColumn<int>("processings");
        QTest::addColumn<Tenths>("elapsed");
        // four processings between the five passes; finished early, the wait has nothing to do
        QTest::newRow("integer, worker done after pass 1") << Load::Integer << 1 << 4 << Tenths(40);
        QTest::newRow("float, worker done after pass 1") << Load::Float << 1 << 4 << Tenths(40);
        // finished during pass 5: its handler runs in the first turn of the wait
        QTest::newRow("integer, worker done during pass 5") << Load::Integer << 5 << 5 << Tenths(50);
        QTest::newRow("float, worker done during pass 5") << Load::Float << 5 << 5 << Tenths(50);
        QTest::newRow("integer, worker slower") << Load::Integer << 9 << 9 << Tenths(90);
    }
    void cpuTestWaitsForItsWorker() {
        QFETCH(Load, load);
        QFETCH(int, deliverAt);
        QFETCH(int, processings);
        QFETCH(Tenths, elapsed);
        CpuBench bench;
        bench.Run(load, deliverAt);
        const TestTime& time =
            load == Load::Integer ? bench.store.Time(TestId::Integer) : bench.store.Time(TestId::Float);
        QCOMPARE(bench.store.finishedWorkers, 1);
        QCOMPARE(bench.processed, processings);
        QCOMPARE(time.startTick, Tenths(10'000));
        QCOMPARE(time.elapsed, elapsed);
        QCOMPARE(time.endTick - time.startTick, elapsed);
    }

    void stopDuringTheTestKeepsItsResult() {
        CpuBench bench;
        bench.fake.frame.onProcessMessages = [&bench] {
            bench.store.stopped = true;
            bench.fake.clock.nowMs += 300;
        };
        bench.tests.StartIntegerWorker();
        bench.tests.IntegerTest();
        QCOMPARE(bench.store.Time(TestId::Integer).elapsed, Tenths(12));
    }

    // Each test times its own five passes beside its own worker and waits for that worker, also when the
    // Integer worker has already been counted.
    void integerThenFloatInOneRunWaitForTheirOwnWorkers_data() {
        QTest::addColumn<PassTimes>("ms");
        QTest::addColumn<Tenths>("calcElapsed");
        QTest::addColumn<Tenths>("trigElapsed");
        QTest::newRow("workers take longer") << PassTimes{500, 300, 700, 200} << Tenths(25) << Tenths(35);
        QTest::newRow("user-interface loops take longer") << PassTimes{100, 300, 60, 400} << Tenths(15) << Tenths(20);
    }
    void integerThenFloatInOneRunWaitForTheirOwnWorkers() {
        QFETCH(PassTimes, ms);
        QFETCH(Tenths, calcElapsed);
        QFETCH(Tenths, trigElapsed);
        CpuRun run(ms);
        run.form.StartClick();
        const RunState& store = run.form.Store();
        QCOMPARE(run.fake.log.Matching("load "),
                 FivePasses("IntegerWorker", ms.integerWorker, "worker") + FivePasses("IntegerUi", ms.integerUi, "ui") +
                     FivePasses("FloatWorker", ms.floatWorker, "worker") + FivePasses("FloatUi", ms.floatUi, "ui"));
        QCOMPARE(store.Time(TestId::Integer).elapsed, calcElapsed);
        QCOMPARE(store.Time(TestId::Float).elapsed, trigElapsed);
        QCOMPARE(store.totalTime, calcElapsed + trigElapsed);
        const auto shown = [](Tenths elapsed) {
            return QStringLiteral("%1sec").arg(static_cast<double>(elapsed) / 10.0, 5, 'f', 1);
        };
        QCOMPARE(run.fake.controls.State(EntryOf(TestId::Integer).Result()).text, shown(calcElapsed));
        QCOMPARE(run.fake.controls.State(EntryOf(TestId::Float).Result()).text, shown(trigElapsed));
        // each result is shown before the next processing; the float test repaints in between
        const QStringList& log = run.fake.log.entries;
        const qsizetype integerShown = log.indexOf("text integer.result=" + shown(calcElapsed));
        QCOMPARE(log.mid(integerShown + 1, 1), QStringList{"process"});
        const qsizetype floatShown = log.indexOf("text float.result=" + shown(trigElapsed));
        QCOMPARE(log.mid(floatShown + 1, 2), (QStringList{"repaint", "process"}));
        QCOMPARE(run.fake.log.Matching("box "),
                 QStringList{QStringLiteral("box info 計測が終了しました。Reportボタンで結果が保存されます。")});
    }

    void workersRunOnTheirThreadsAndReportOnce() {
        FakePlatform fake;
        RunState store;
        CpuRoutines tests(fake.frame, fake.clock, fake.threads, store, {.roundsPerPass = ShortPass});
        tests.StartIntegerWorker();
        tests.StartFloatWorker();
        QCOMPARE(fake.log.Matching("worker").size(), 2);
        QCOMPARE(store.finishedWorkers, 0);  // the handlers wait for message processing
        fake.frame.ProcessMessages();
        QCOMPARE(store.finishedWorkers, 2);
    }
};

QTEST_GUILESS_MAIN(CpuRoutinesTest)
#include "test_cpu_routines.moc"
