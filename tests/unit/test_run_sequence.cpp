#include "fake/RecordedForm.h"

#include <QtTest>

namespace {

const QString NoSelection = QStringLiteral("box error 計測指示がありません。計測を中止します。");
const QString Completed = QStringLiteral("box info 計測が終了しました。Reportボタンで結果が保存されます。");
const QString Stopped = QStringLiteral("box info 計測を中止しました。");

struct Bench : RecordedForm {
    void Tick(std::initializer_list<int> rows) { TickOnly(fake.controls, rows); }
    QStringList Calls() const {
        QStringList calls = fake.log.Matching(QStringLiteral("call "));
        for (QString& call : calls) call.remove(0, 5);
        return calls;
    }
    void ExpectIdleStopped() {
        QVERIFY(State(Control::BAll).enabled);
        QVERIFY(!State(Control::BRep).enabled);
        QVERIFY(!State(Control::BStop).enabled);
        QCOMPARE(fake.controls.focus, Control::BAll);
    }
};

}  // namespace

class RunSequenceTest : public QObject {
    Q_OBJECT
private slots:
    void nothingTickedShowsBothBoxesAndEndsStopped() {
        Bench bench;
        bench.Tick({});
        bench.form.BAllClick();
        QCOMPARE(bench.Boxes(), (QStringList{NoSelection, Stopped}));
        QCOMPARE(bench.Calls(), (QStringList{"PrepareMemoryData", "RemoveWorkFiles"}));
        QCOMPARE(bench.State(Control::KAll).text, QStringLiteral("  0.0sec"));
        bench.ExpectIdleStopped();
        QCOMPARE(bench.State(Control::LFill).text, QStringLiteral("Fake Processor 2400MHz"));
    }

    void completeRunRunsEveryRowInOrderAndEnablesReport() {
        Bench bench;
        bench.suite.times = {{"CalcTest", 123}, {"TrigTest", 45}, {"MemoryTest", 7}, {"ReadTest", 300}};
        bench.form.BAllClick();
        QCOMPARE(bench.Calls(),
                 (QStringList{"DiskCheck", "PrepareMemoryData", "StartCalc", "CalcTest", "StartRoot", "TrigTest",
                              "SquareTest", "CircleTest", "TriangleTest", "TextTest", "ScrollTest", "MemoryTest",
                              "PrepareDiskData", "WriteTest", "ReadTest", "RemoveWorkFiles"}));
        QCOMPARE(bench.Boxes(), QStringList{Completed});
        QCOMPARE(bench.form.Store().TotalTime, Tenths(475));
        QCOMPARE(bench.State(Control::KAll).text, QStringLiteral(" 47.5sec"));
        QVERIFY(bench.State(Control::BAll).enabled);
        QVERIFY(bench.State(Control::BRep).enabled);
        QVERIFY(!bench.State(Control::BStop).enabled);
        QCOMPARE(bench.fake.controls.focus, Control::BRep);
        // the completion box comes after "Measuring completion." in black, the processor line after the box
        const QStringList& log = bench.fake.log.entries;
        QVERIFY(log.lastIndexOf("text LFill=Measuring completion.") < log.indexOf(Completed));
        QVERIFY(log.lastIndexOf("color LFill=black") < log.indexOf(Completed));
        QVERIFY(log.indexOf(Completed) < log.lastIndexOf("measure clock"));
    }

    void statusTextsCaptionsAndPausesFollowTheRows() {
        Bench bench;
        bench.form.BAllClick();
        QStringList steps;
        for (const QString& entry : bench.fake.log.entries)
            if (entry.startsWith("sleep") || entry.startsWith("text LFill=") || entry.startsWith("color L") ||
                entry.startsWith("call "))
                steps << entry;
        const QString drawing = "text LFill=Drawing ability measure.";
        const QStringList expected{
            "color LFill=blue", "text LFill=", "call PrepareMemoryData",
            "sleep 1000", "text LFill=CPU Integer operation is being measured.", "color LCalc=red", "call StartCalc",
            "call CalcTest", "color LCalc=windowtext",
            "sleep 1000", "text LFill=CPU Floating decimal operation is being measured.", "color LTrig=red",
            "call StartRoot", "call TrigTest", "color LTrig=windowtext",
            "sleep 1000", drawing, "call SquareTest", "sleep 1000", drawing, "call CircleTest",
            "sleep 1000", drawing, "call TriangleTest", "sleep 1000", drawing, "call TextTest",
            "sleep 1000", drawing, "call ScrollTest",
            "text LFill=Memory transfer ability measuring.", "color LMemory=red", "call MemoryTest",
            "color LMemory=windowtext",
            "text LFill=Data semi-Bicchu for measuring.", "call PrepareDiskData",
            "text LFill=HDD Writing ability measure.", "color LWrite1=red", "call WriteTest", "color LWrite1=windowtext",
            "text LFill=HDD Reading ability measure.", "color LRead1=red", "call ReadTest", "color LRead1=windowtext",
            "color LFill=black", "text LFill=Measuring completion.", "call RemoveWorkFiles",
            "text LFill=Fake Processor 2400MHz"};
        QCOMPARE(steps.mid(steps.indexOf("call DiskCheck") + 1), expected);
    }

    void diskDataIsPreparedOnceBeforeTheDiskTests_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("only HDD Read") << QList<int>{9} << QStringList{"PrepareDiskData", "ReadTest"};
        QTest::newRow("only HDD Write") << QList<int>{8} << QStringList{"PrepareDiskData", "WriteTest"};
        QTest::newRow("both") << QList<int>{8, 9} << QStringList{"PrepareDiskData", "WriteTest", "ReadTest"};
        QTest::newRow("neither") << QList<int>{7} << QStringList{"MemoryTest"};
    }
    void diskDataIsPreparedOnceBeforeTheDiskTests() {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, calls);
        Bench bench;
        TickOnly(bench.fake.controls, {});
        for (int row : rows) bench.State(TestRows[row].checkBox).checked = true;
        bench.form.BAllClick();
        QStringList measured = bench.Calls();
        measured = measured.mid(2, measured.size() - 3);  // without the check, memory data and clean-up
        QCOMPARE(measured, calls);
    }

    void memoryAloneHasNoPause() {
        Bench bench;
        bench.Tick({7});
        bench.form.BAllClick();
        QVERIFY(bench.fake.log.Matching("sleep").isEmpty());
    }

    // While the tests run: Start and Report disabled, Stop enabled with the focus, and the total so far
    // shown after every test.
    void eachTestMeetsTheRunningStateAndTheTotalSoFar() {
        Bench bench;
        const QStringList routines{"CalcTest",   "TrigTest",   "SquareTest", "CircleTest", "TriangleTest",
                                   "TextTest",   "ScrollTest", "MemoryTest", "WriteTest",  "ReadTest"};
        QStringList seen;
        for (int i = 0; i < routines.size(); ++i) {
            bench.suite.times[routines[i]] = Tenths(i + 1);
            bench.suite.during[routines[i]] = [&bench, &seen, routine = routines[i]] {
                const auto onOff = [&bench](Control control) { return bench.State(control).enabled ? "on" : "off"; };
                seen << QStringLiteral("%1 KAll=%2 BAll=%3 BRep=%4 BStop=%5 focus=%6")
                            .arg(routine, bench.State(Control::KAll).text, onOff(Control::BAll), onOff(Control::BRep),
                                 onOff(Control::BStop))
                            .arg(bench.fake.controls.focus == Control::BStop ? "BStop" : "elsewhere");
            };
        }
        bench.form.BAllClick();
        QStringList expected;
        Tenths total = 0;
        for (int i = 0; i < routines.size(); ++i) {
            const QString shown = i == 0 ? QString() : QStringLiteral("%1sec").arg(static_cast<double>(total) / 10.0, 5, 'f', 1);
            expected << QStringLiteral("%1 KAll=%2 BAll=off BRep=off BStop=on focus=BStop").arg(routines[i], shown);
            total += i + 1;
        }
        QCOMPARE(seen, expected);
        QCOMPARE(bench.State(Control::KAll).text, QStringLiteral("  5.5sec"));
    }

    // The pause before a test handles no message: a Stop clicked during it is handled inside the test that
    // follows, which still starts as in a proceeding run and ends the run.
    void stopClickedDuringAPauseIsHandledInsideTheNextTest_data() {
        QTest::addColumn<int>("pause");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Integer") << 1 << QStringList{"StartCalc", "CalcTest"};
        QTest::newRow("Float") << 2 << QStringList{"StartCalc", "CalcTest", "StartRoot", "TrigTest"};
        QTest::newRow("Quadrangle")
            << 3 << QStringList{"StartCalc", "CalcTest", "StartRoot", "TrigTest", "SquareTest"};
        QTest::newRow("Scroll") << 7
                                << QStringList{"StartCalc", "CalcTest", "StartRoot", "TrigTest", "SquareTest",
                                               "CircleTest", "TriangleTest", "TextTest", "ScrollTest"};
    }
    void stopClickedDuringAPauseIsHandledInsideTheNextTest() {
        QFETCH(int, pause);
        QFETCH(QStringList, calls);
        Bench bench;
        bool clicked = false;
        bench.fake.frame.onProcessMessages = [&] {
            if (!clicked && bench.fake.log.Matching("sleep").size() == pause) {
                clicked = true;
                bench.form.Click(Control::BStop);
            }
        };
        QList<int> stopCodesAtStart;
        for (const char* routine : {"CalcTest", "TrigTest", "SquareTest", "CircleTest", "TriangleTest", "TextTest",
                                    "ScrollTest"})
            bench.suite.during[routine] = [&] {
                stopCodesAtStart << bench.form.Store().StopCode;
                bench.fake.frame.ProcessMessages();  // as the tests themselves do
            };
        bench.form.BAllClick();
        QCOMPARE(bench.Calls(),
                 QStringList({"DiskCheck", "PrepareMemoryData"}) + calls + QStringList({"RemoveWorkFiles"}));
        QCOMPARE(stopCodesAtStart, QList<int>(pause, StopCodeProceed));
        QCOMPARE(bench.Boxes(), QStringList{Stopped});
        // nothing is processed from any pause to its test
        const QStringList& log = bench.fake.log.entries;
        for (qsizetype i = log.indexOf("sleep 1000"); i >= 0; i = log.indexOf("sleep 1000", i + 1)) {
            const QStringList toTheTest = log.mid(i, log.indexOf(QRegularExpression("call .*"), i) - i);
            QVERIFY2(!toTheTest.contains("process"), qPrintable(toTheTest.join(" | ")));
        }
    }

    void stopDuringATestEndsTheRunAtTheNextBoundary() {
        Bench bench;
        bench.suite.times = {{"CalcTest", 37}};
        bench.suite.during["CalcTest"] = [&bench] { bench.form.Click(Control::BStop); };
        bench.form.BAllClick();
        QCOMPARE(bench.Calls(), (QStringList{"DiskCheck", "PrepareMemoryData", "StartCalc", "CalcTest",
                                             "RemoveWorkFiles"}));
        QCOMPARE(bench.Boxes(), QStringList{Stopped});
        QCOMPARE(bench.State(Control::KAll).text, QStringLiteral("  3.7sec"));
        bench.ExpectIdleStopped();
    }

    void boxesChangedDuringARunChangeTheRowsAhead() {
        Bench bench;
        bench.suite.during["CalcTest"] = [&bench] {
            bench.State(Control::CheckBox2).checked = false;
            for (int row = 2; row < 10; ++row) bench.State(TestRows[row].checkBox).checked = false;
            bench.State(Control::CheckBox10).checked = true;
        };
        bench.form.BAllClick();
        QCOMPARE(bench.Calls(), (QStringList{"DiskCheck", "PrepareMemoryData", "StartCalc", "CalcTest",
                                             "PrepareDiskData", "ReadTest", "RemoveWorkFiles"}));
        QCOMPARE(bench.Boxes(), QStringList{Completed});
    }

    void failedDiskCheckEndsAsStopped() {
        Bench bench;
        bench.suite.during["DiskCheck"] = [&bench] { bench.form.Store().StopCode = StopCodeStopped; };
        bench.form.BAllClick();
        QCOMPARE(bench.Calls(), (QStringList{"DiskCheck", "RemoveWorkFiles"}));
        QCOMPARE(bench.Boxes(), QStringList{Stopped});
        bench.ExpectIdleStopped();
    }

    void errorInsideATestShowsItsTextAndLeavesTheButtonsIdle() {
        Bench bench;
        bench.suite.failing = "WriteTest";
        bench.form.BAllClick();
        QCOMPARE(bench.Boxes(), QStringList{"box error No space left on device"});
        QCOMPARE(bench.Calls().last(), QStringLiteral("RemoveWorkFiles"));
        QVERIFY(!bench.Calls().contains("ReadTest"));
        QCOMPARE(bench.State(Control::LWrite1).color, FontColor::WindowText);
        bench.ExpectIdleStopped();
        QVERIFY(!bench.form.Running());
    }

    void runningOutOfMemoryIsSaidInWords() {
        Bench bench;
        bench.suite.during["MemoryTest"] = [] { throw std::bad_alloc(); };
        bench.form.BAllClick();
        QCOMPARE(bench.Boxes(), QStringList{"box error Cannot allocate memory"});
        bench.ExpectIdleStopped();
    }

    void secondRunStartsFromZero() {
        Bench bench;
        bench.suite.times = {{"CalcTest", 20}, {"MemoryTest", 5}};
        bench.form.BAllClick();
        bench.Tick({7});
        bench.form.BAllClick();
        QCOMPARE(bench.form.Store().CalcTime.Elapsed, Tenths(0));
        QCOMPARE(bench.State(Control::KCalc).text, QString());
        QCOMPARE(bench.form.Store().TotalTime, Tenths(5));
    }

    void closeDuringARunWaitsForTheRunToReturn() {
        Bench bench;
        bench.Tick({0, 7});
        bench.suite.during["CalcTest"] = [&bench] { bench.form.Click(Control::MExit); };
        bench.form.BAllClick();
        QVERIFY(bench.Calls().contains("MemoryTest"));
        QCOMPARE(bench.Boxes(), QStringList{Completed});
        QVERIFY(bench.fake.frame.closed);
        const QStringList& log = bench.fake.log.entries;
        QVERIFY(log.indexOf(Completed) < log.lastIndexOf("close"));
    }
};

QTEST_GUILESS_MAIN(RunSequenceTest)
#include "test_run_sequence.moc"
