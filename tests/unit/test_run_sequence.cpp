/*
 * Drives whole benchmark runs through a form whose controls, frame and test suite are fakes, and
 * judges each run by the log they write and the state it leaves. A test sets ticks, times and
 * hooks on a Bench, then calls StartClick, which returns once the run is over. Clicks on Stop or
 * Exit and changed boxes therefore have to come from hooks called during the run. Calls, texts,
 * colours, pauses and boxes share one log, so their order can be checked too.
 */
#include "fake/RecordedForm.h"

#include <QtTest>

namespace {

// Whole log entries, box kind included, because some tests look them up with indexOf, which
// matches an entry only as a whole.
const QString NoSelection = QStringLiteral("box error 計測指示がありません。計測を中止します。");
const QString Completed = QStringLiteral("box info 計測が終了しました。Reportボタンで結果が保存されます。");
const QString Stopped = QStringLiteral("box info 計測を中止しました。");

struct Bench : RecordedForm {
    void Tick(std::initializer_list<int> rows) { TickOnly(fake.controls, rows); }
    // Cuts the five characters of "call " from each matching entry, so "call integer" becomes
    // "integer". Preparation and clean-up steps are listed along with the tests.
    QStringList Calls() const {
        QStringList calls = fake.log.Matching(QStringLiteral("call "));
        for (QString& call : calls) call.remove(0, 5);
        return calls;
    }
    // A failed check returns from this helper alone: the failure is recorded, but the calling test
    // carries on with its next line.
    void ExpectIdleStopped() {
        QVERIFY(State(Control::StartButton).enabled);
        QVERIFY(!State(Control::ReportButton).enabled);
        QVERIFY(!State(Control::StopButton).enabled);
        QCOMPARE(fake.controls.focus, Control::StartButton);
    }
};

}  // namespace

class RunSequenceTest : public QObject {
    Q_OBJECT
private slots:
    void nothingTickedShowsBothBoxesAndEndsStopped() {
        Bench bench;
        bench.Tick({});
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(), (QStringList{NoSelection, Stopped}));
        // With no row ticked DiskCheck is left out, while the memory data is still prepared and
        // the work files are still removed.
        QCOMPARE(bench.Calls(), (QStringList{"PrepareMemoryData", "RemoveWorkFiles"}));
        QCOMPARE(bench.State(Control::TotalResult).text, QStringLiteral("  0.0sec"));
        bench.ExpectIdleStopped();
        QCOMPARE(bench.State(Control::StatusLine).text, QStringLiteral("Fake Processor 2400MHz"));
    }

    void completeRunRunsEveryRowInOrderAndEnablesReport() {
        Bench bench;
        // Times are in tenths of a second: 123 + 45 + 7 + 300 = 475, shown as " 47.5sec". Routines
        // without an entry must add nothing.
        bench.suite.times = {{"integer", 123}, {"float", 45}, {"memory", 7}, {"read", 300}};
        bench.form.StartClick();
        // A new form has all ten rows ticked. PrepareDiskData comes directly ahead of the first
        // disk test, not with the memory data at the start.
        QCOMPARE(bench.Calls(),
                 (QStringList{"DiskCheck", "PrepareMemoryData", "integer", "float", "quadrangle", "circle", "triangle",
                              "text", "scroll", "memory", "PrepareDiskData", "write", "read", "RemoveWorkFiles"}));
        QCOMPARE(bench.Boxes(), QStringList{Completed});
        QCOMPARE(bench.form.Store().totalTime, Tenths(475));
        QCOMPARE(bench.State(Control::TotalResult).text, QStringLiteral(" 47.5sec"));
        QVERIFY(bench.State(Control::StartButton).enabled);
        QVERIFY(bench.State(Control::ReportButton).enabled);
        QVERIFY(!bench.State(Control::StopButton).enabled);
        QCOMPARE(bench.fake.controls.focus, Control::ReportButton);
        // the completion box comes after "Measuring completion." in black, the processor line after the box
        const QStringList& log = bench.fake.log.entries;
        QVERIFY(log.lastIndexOf("text StatusLine=Measuring completion.") < log.indexOf(Completed));
        QVERIFY(log.lastIndexOf("color StatusLine=black") < log.indexOf(Completed));
        QVERIFY(log.indexOf(Completed) < log.lastIndexOf("measure clock"));
    }

    // Report, once its block is written and opened, hands the focus back to Start.
    void reportGivesTheFocusToStart() {
        Bench bench;
        bench.form.StartClick();
        // Checked first, since a focus already on Start would let the last line pass without
        // Report having moved it.
        QCOMPARE(bench.fake.controls.focus, Control::ReportButton);
        bench.form.Click(Control::ReportButton);
        QCOMPARE(bench.fake.log.Matching(QStringLiteral("file close")).size(), 1);
        QCOMPARE(bench.fake.controls.focus, Control::StartButton);
    }

    void statusTextsCaptionsAndPausesFollowTheRows() {
        Bench bench;
        bench.form.StartClick();
        QStringList steps;
        for (const QString& entry : bench.fake.log.entries)
            if (entry.startsWith("sleep") || entry.startsWith("text StatusLine=") ||
                entry.startsWith("color StatusLine=") || (entry.startsWith("color ") && entry.contains(".caption=")) ||
                entry.startsWith("call "))
                steps << entry;
        const QString drawing = "text StatusLine=Drawing ability measure.";
        // Pauses stand ahead of the first seven tests, not ahead of memory, write and read. The
        // captions of integer, float, memory, write and read are red during the call; the five
        // drawing tests log no caption colour. Texts are compared letter by letter, so the form's
        // wording must be repeated exactly.
        const QStringList expected{"color StatusLine=blue",
                                   "text StatusLine=",
                                   "call PrepareMemoryData",
                                   "sleep 1000",
                                   "text StatusLine=CPU Integer operation is being measured.",
                                   "color integer.caption=red",
                                   "call integer",
                                   "color integer.caption=windowtext",
                                   "sleep 1000",
                                   "text StatusLine=CPU Floating decimal operation is being measured.",
                                   "color float.caption=red",
                                   "call float",
                                   "color float.caption=windowtext",
                                   "sleep 1000",
                                   drawing,
                                   "call quadrangle",
                                   "sleep 1000",
                                   drawing,
                                   "call circle",
                                   "sleep 1000",
                                   drawing,
                                   "call triangle",
                                   "sleep 1000",
                                   drawing,
                                   "call text",
                                   "sleep 1000",
                                   drawing,
                                   "call scroll",
                                   "text StatusLine=Memory transfer ability measuring.",
                                   "color memory.caption=red",
                                   "call memory",
                                   "color memory.caption=windowtext",
                                   "text StatusLine=Data semi-Bicchu for measuring.",
                                   "call PrepareDiskData",
                                   "text StatusLine=HDD Writing ability measure.",
                                   "color write.caption=red",
                                   "call write",
                                   "color write.caption=windowtext",
                                   "text StatusLine=HDD Reading ability measure.",
                                   "color read.caption=red",
                                   "call read",
                                   "color read.caption=windowtext",
                                   "color StatusLine=black",
                                   "text StatusLine=Measuring completion.",
                                   "call RemoveWorkFiles",
                                   "text StatusLine=Fake Processor 2400MHz"};
        // Comparison starts right after the disk check. Without a DiskCheck entry indexOf gives
        // -1, and mid(0) would keep the whole list.
        QCOMPARE(steps.mid(steps.indexOf("call DiskCheck") + 1), expected);
    }

    // Qt Test runs the function of the same name once per row below. The numbers index
    // TestCatalog: 7 is memory, 8 write and 9 read.
    void diskDataIsPreparedOnceBeforeTheDiskTests_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("only HDD Read") << QList<int>{9} << QStringList{"PrepareDiskData", "read"};
        QTest::newRow("only HDD Write") << QList<int>{8} << QStringList{"PrepareDiskData", "write"};
        QTest::newRow("both") << QList<int>{8, 9} << QStringList{"PrepareDiskData", "write", "read"};
        QTest::newRow("neither") << QList<int>{7} << QStringList{"memory"};
    }
    void diskDataIsPreparedOnceBeforeTheDiskTests() {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, calls);
        Bench bench;
        TickOnly(bench.fake.controls, {});
        // Ticked one by one because Tick takes an initializer_list, which can't be made from a
        // list known only at run time.
        for (int row : rows) bench.State(TestCatalog[row].CheckBox()).checked = true;
        bench.form.StartClick();
        QStringList measured = bench.Calls();
        // The memory row makes four calls, so mid(2, 1) leaves just "memory"; both disk rows make
        // six, and mid(2, 3) leaves PrepareDiskData, write and read.
        measured = measured.mid(2, measured.size() - 3);  // without the check, memory data and clean-up
        QCOMPARE(measured, calls);
    }

    void memoryAloneHasNoPause() {
        Bench bench;
        bench.Tick({7});
        bench.form.StartClick();
        QVERIFY(bench.fake.log.Matching("sleep").isEmpty());
    }

    // While the tests run: Start and Report disabled, Stop enabled with the focus, and the total so far
    // shown after every test.
    void eachTestMeetsTheRunningStateAndTheTotalSoFar() {
        Bench bench;
        const QStringList routines{"integer", "float",  "quadrangle", "circle", "triangle",
                                   "text",    "scroll", "memory",     "write",  "read"};
        QStringList seen;
        for (int i = 0; i < routines.size(); ++i) {
            // Times of 1 to 10 tenths differ from test to test, so a total that misses or repeats
            // one shows up; together they make 55, the "  5.5sec" at the end.
            bench.suite.times[routines[i]] = Tenths(i + 1);
            // Runs inside the faked routine and records the controls at that moment. The name is
            // copied because i is gone when the run calls the hook; bench and seen outlive the
            // run.
            bench.suite.during[routines[i]] = [&bench, &seen, routine = routines[i]] {
                const auto onOff = [&bench](Control control) { return bench.State(control).enabled ? "on" : "off"; };
                seen << QStringLiteral("%1 TotalResult=%2 StartButton=%3 ReportButton=%4 StopButton=%5 focus=%6")
                            .arg(routine, bench.State(Control::TotalResult).text, onOff(Control::StartButton),
                                 onOff(Control::ReportButton), onOff(Control::StopButton))
                            .arg(bench.fake.controls.focus == Control::StopButton ? "StopButton" : "elsewhere");
            };
        }
        bench.form.StartClick();
        QStringList expected;
        Tenths total = 0;
        for (int i = 0; i < routines.size(); ++i) {
            // The first test finds the field empty, not "  0.0sec". Later ones see the sum of
            // those before them: the third sees 1 + 2 = 3 tenths, "  0.3sec".
            const QString shown =
                i == 0 ? QString() : QStringLiteral("%1sec").arg(static_cast<double>(total) / 10.0, 5, 'f', 1);
            expected << QStringLiteral(
                            "%1 TotalResult=%2 StartButton=off ReportButton=off StopButton=on focus=StopButton")
                            .arg(routines[i], shown);
            total += i + 1;
        }
        QCOMPARE(seen, expected);
        QCOMPARE(bench.State(Control::TotalResult).text, QStringLiteral("  5.5sec"));
    }

    // The pause before a test handles no message: a Stop clicked during it is handled inside the test that
    // follows, which still starts as in a proceeding run and ends the run.
    void stopClickedDuringAPauseIsHandledInsideTheNextTest_data() {
        // Pauses count from 1, and pause n stands ahead of the nth test; calls lists the tests
        // started up to and including that one.
        QTest::addColumn<int>("pause");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Integer") << 1 << QStringList{"integer"};
        QTest::newRow("Float") << 2 << QStringList{"integer", "float"};
        QTest::newRow("Quadrangle") << 3 << QStringList{"integer", "float", "quadrangle"};
        QTest::newRow("Scroll") << 7 << QStringList{"integer",  "float", "quadrangle", "circle",
                                                    "triangle", "text",  "scroll"};
    }
    void stopClickedDuringAPauseIsHandledInsideTheNextTest() {
        QFETCH(int, pause);
        QFETCH(QStringList, calls);
        Bench bench;
        bool clicked = false;
        // Clicks Stop the first time messages are processed with the wanted number of pauses in
        // the log. The flag is set before the click, so a nested round of messages can't click
        // again.
        bench.fake.frame.onProcessMessages = [&] {
            if (!clicked && bench.fake.log.Matching("sleep").size() == pause) {
                clicked = true;
                bench.form.Click(Control::StopButton);
            }
        };
        QList<bool> stoppedAtStart;
        for (const char* routine : {"integer", "float", "quadrangle", "circle", "triangle", "text", "scroll"})
            bench.suite.during[routine] = [&] {
                stoppedAtStart << bench.form.Store().stopped;
                bench.fake.frame.ProcessMessages();  // as the tests themselves do
            };
        bench.form.StartClick();
        QCOMPARE(bench.Calls(),
                 QStringList({"DiskCheck", "PrepareMemoryData"}) + calls + QStringList({"RemoveWorkFiles"}));
        // One false per started test: with pause 3 three tests ran, and the third, too, began with
        // the stop flag down. It went up during that test's own message processing.
        QCOMPARE(stoppedAtStart, QList<bool>(pause, false));
        QCOMPARE(bench.Boxes(), QStringList{Stopped});
        // nothing is processed from any pause to its test
        const QStringList& log = bench.fake.log.entries;
        // Each slice runs from a sleep up to the next call entry; a "process" entry in it would
        // mean that messages were handled before the test began.
        for (qsizetype i = log.indexOf("sleep 1000"); i >= 0; i = log.indexOf("sleep 1000", i + 1)) {
            const QStringList toTheTest = log.mid(i, log.indexOf(QRegularExpression("call .*"), i) - i);
            QVERIFY2(!toTheTest.contains("process"), qPrintable(toTheTest.join(" | ")));
        }
    }

    void stopDuringATestEndsTheRunAtTheNextBoundary() {
        Bench bench;
        bench.suite.times = {{"integer", 37}};
        // Stop doesn't break off the routine: its 37 tenths are still counted, and the run ends
        // before the next row, float.
        bench.suite.during["integer"] = [&bench] { bench.form.Click(Control::StopButton); };
        bench.form.StartClick();
        QCOMPARE(bench.Calls(), (QStringList{"DiskCheck", "PrepareMemoryData", "integer", "RemoveWorkFiles"}));
        QCOMPARE(bench.Boxes(), QStringList{Stopped});
        QCOMPARE(bench.State(Control::TotalResult).text, QStringLiteral("  3.7sec"));
        bench.ExpectIdleStopped();
    }

    void boxesChangedDuringARunChangeTheRowsAhead() {
        Bench bench;
        // Unticks rows 1 to 9 while row 0 is running, then ticks read again. A run that had copied
        // the ticks at the start would still do float, so each box has to be read when its row is
        // reached.
        bench.suite.during["integer"] = [&bench] {
            bench.State(EntryOf(TestId::Float).CheckBox()).checked = false;
            for (int row = 2; row < 10; ++row) bench.State(TestCatalog[row].CheckBox()).checked = false;
            bench.State(EntryOf(TestId::DiskRead).CheckBox()).checked = true;
        };
        bench.form.StartClick();
        QCOMPARE(bench.Calls(), (QStringList{"DiskCheck", "PrepareMemoryData", "integer", "PrepareDiskData", "read",
                                             "RemoveWorkFiles"}));
        QCOMPARE(bench.Boxes(), QStringList{Completed});
    }

    void failedDiskCheckEndsAsStopped() {
        Bench bench;
        // Failure is told through the stopped flag, not by an exception. Even PrepareMemoryData is
        // then skipped, while clean-up and the stopped box still follow.
        bench.suite.during["DiskCheck"] = [&bench] { bench.form.Store().stopped = true; };
        bench.form.StartClick();
        QCOMPARE(bench.Calls(), (QStringList{"DiskCheck", "RemoveWorkFiles"}));
        QCOMPARE(bench.Boxes(), QStringList{Stopped});
        bench.ExpectIdleStopped();
    }

    void errorInsideATestShowsItsTextAndLeavesTheButtonsIdle() {
        Bench bench;
        // The error box takes the place of the closing box. On the way out the run must still
        // remove the work files, put the red caption back to its normal colour and clear the
        // running state.
        bench.suite.failing = "write";
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(), QStringList{"box error No space left on device"});
        QCOMPARE(bench.Calls().last(), QStringLiteral("RemoveWorkFiles"));
        QVERIFY(!bench.Calls().contains("read"));
        QCOMPARE(bench.State(EntryOf(TestId::DiskWrite).Caption()).color, FontColor::WindowText);
        bench.ExpectIdleStopped();
        QVERIFY(!bench.form.Running());
    }

    void runningOutOfMemoryIsSaidInWords() {
        Bench bench;
        bench.suite.during["memory"] = [] { throw std::bad_alloc(); };
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(), QStringList{"box error Cannot allocate memory"});
        bench.ExpectIdleStopped();
    }

    void secondRunStartsFromZero() {
        Bench bench;
        bench.suite.times = {{"integer", 20}, {"memory", 5}};
        bench.form.StartClick();
        // The first run leaves 20 + 5 = 25 tenths. The second runs memory alone and must end at 5,
        // not 30, with the unticked integer row cleared as well.
        bench.Tick({7});
        bench.form.StartClick();
        QCOMPARE(bench.form.Store().Time(TestId::Integer).elapsed, Tenths(0));
        QCOMPARE(bench.State(EntryOf(TestId::Integer).Result()).text, QString());
        QCOMPARE(bench.form.Store().totalTime, Tenths(5));
    }

    void closeDuringARunWaitsForTheRunToReturn() {
        Bench bench;
        bench.Tick({0, 7});
        // Exit isn't a stop: the run goes on to memory and shows the completed box before the
        // window closes. Closing at once would take the form away while its StartClick is still on
        // the stack.
        bench.suite.during["integer"] = [&bench] { bench.form.Click(Control::ExitCommand); };
        bench.form.StartClick();
        QVERIFY(bench.Calls().contains("memory"));
        QCOMPARE(bench.Boxes(), QStringList{Completed});
        QVERIFY(bench.fake.frame.closed);
        const QStringList& log = bench.fake.log.entries;
        QVERIFY(log.indexOf(Completed) < log.lastIndexOf("close"));
    }
};

// The fakes stand in for the window, so a core application is enough. The .moc include is needed
// because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(RunSequenceTest)
#include "test_run_sequence.moc"
