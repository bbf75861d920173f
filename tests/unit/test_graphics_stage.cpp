/*
 * Checks the frame around the graphics tests: how the window becomes a stage, which part is timed,
 * and how the window comes back, even after an error. Each case sets up the fakes in a
 * GraphicsFixture, runs a test by name, and then reads the call log or the state of the fakes. The
 * fake clock moves only through hooks on chosen calls, so the measured time shows which calls lie
 * inside the timed part. VerifyAtRest holds the final state that finished and failed tests share.
 */
#include "GraphicsFixture.h"

#include <QtTest>

#include <stdexcept>

namespace {

const QStringList AllTests{"Quadrangle", "Circle", "Triangle", "Text", "Scroll"};

// The fake window: 498 x 375 outside, 492 x 327 inside; on stage 634 x 432 inside.
const QString StageClient = QStringLiteral("0,0,634,432");

}  // namespace

class GraphicsStageTest : public QObject {
    Q_OBJECT
private slots:
    void stagePlaces_data() {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("restoredLeft");
        QTest::addColumn<int>("restoredTop");
        // The stage is centred: (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144. The window comes
        // back centred as well: (1024 - 498) / 2 = 263, and (768 - 375) / 2 = 196.5, cut to 196.
        QTest::newRow("1024 x 768") << 1024 << 768 << 192 << 144 << 263 << 196;
        QTest::newRow("1280 x 1024") << 1280 << 1024 << 320 << 272 << 391 << 324;
        QTest::newRow("640 x 480") << 640 << 480 << 0 << 0 << 71 << 52;
        // The division cuts towards zero as C++ does. Rounding down would give a top of -1 here.
        QTest::newRow("479 high: -1 div 2 is 0") << 1024 << 479 << 192 << 0 << 263 << 52;
        QTest::newRow("400 high: off the top") << 1024 << 400 << 192 << -40 << 263 << 12;
        QTest::newRow("600 wide: off the left") << 600 << 768 << -20 << 144 << 51 << 196;
        // Only the restored place is raised. The stage itself keeps its negative place, (480 -
        // 640) / 2 = -80 and (360 - 480) / 2 = -60, while the window's left would come to (480 -
        // 498) / 2 = -9 and is set to 0.
        QTest::newRow("smaller than the window: raised to 0") << 480 << 360 << -80 << -60 << 0 << 0;
    }
    void stagePlaces() {
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, restoredLeft);
        QFETCH(int, restoredTop);
        // Text stands for the tests on the drawing surface and Scroll for the one on the memo. The
        // two put the window's place and size back at different points, so both are run.
        for (const QString& test : {QStringLiteral("Text"), QStringLiteral("Scroll")}) {
            GraphicsFixture bench;
            bench.fake.stage.screenWidth = screenWidth;
            bench.fake.stage.screenHeight = screenHeight;
            bench.Run(test);
            const QStringList places = bench.fake.log.Matching(QStringLiteral("stage "));
            const QStringList staged{QStringLiteral("stage top=%1").arg(top), QStringLiteral("stage left=%1").arg(left),
                                     QStringLiteral("stage height=480"), QStringLiteral("stage width=640")};
            // The first four stage entries are the move onto the stage. Place comes before size,
            // and the order is part of what is checked.
            QCOMPARE(places.mid(0, 4), staged);
            QCOMPARE(bench.fake.stage.left, restoredLeft);
            QCOMPARE(bench.fake.stage.top, restoredTop);
        }
    }

    void enterAndLeaveStageInOrder_data() {
        QTest::addColumn<QString>("test");
        for (const QString& test : AllTests) QTest::newRow(qPrintable(test)) << test;
    }
    void enterAndLeaveStageInOrder() {
        QFETCH(QString, test);
        GraphicsFixture bench;
        bench.Run(test);
        QStringList switched;
        for (const QString& entry : bench.fake.log.entries) {
            // The drawing surface and the scroll box are switched at different moments depending
            // on the test. Without them the sequence is the same for all five tests.
            const bool surface =
                entry.contains(QStringLiteral("DrawingSurface=")) || entry.contains(QStringLiteral("ScrollBox="));
            if ((entry.startsWith(QStringLiteral("visible ")) && !surface) ||
                entry.startsWith(QStringLiteral("stage ontop")))
                switched << entry;
        }
        // The other controls are hidden before the window goes on top, and are visible again
        // before it gives that up.
        QCOMPARE(switched, VisibleEntries(false) + QStringList{"stage ontop=on"} + VisibleEntries(true) +
                               QStringList{"stage ontop=off"});
    }

    // Every step of the frame in its place: geometry and stage outside, sizing and clearing inside the timing.
    void paintBoxFrameInOrder_data() {
        QTest::addColumn<QString>("test");
        QTest::addColumn<int>("callsPerPass");
        QTest::addColumn<bool>("closingClear");
        // The three calls are pen, brush and shape, or font size, font colour and string for Text.
        // Scroll has no row, as its frame has other steps.
        QTest::newRow("Quadrangle") << "Quadrangle" << 3 << true;
        QTest::newRow("Circle") << "Circle" << 3 << true;
        QTest::newRow("Triangle") << "Triangle" << 3 << true;
        QTest::newRow("Text") << "Text" << 3 << false;
    }
    void paintBoxFrameInOrder() {
        QFETCH(QString, test);
        QFETCH(int, callsPerPass);
        QFETCH(bool, closingClear);
        GraphicsFixture bench;
        bench.Run(test);
        // 16777215 is 0xFFFFFF, white for pen and brush alike, so the cleared rectangle shows no
        // border.
        const QStringList clear{"canvas pen 16777215", "canvas brush 16777215",
                                QStringLiteral("canvas rect ") + StageClient, "canvas refresh"};
        const QStringList opening = QStringList{"stage top=144", "stage left=192", "stage height=480",
                                                "stage width=640", "visible DrawingSurface=on"} +
                                    VisibleEntries(false) +
                                    QStringList{"stage ontop=on", QStringLiteral("canvas place ") + StageClient} +
                                    clear;
        const QStringList closing =
            (closingClear ? clear + QStringList{"process"} : QStringList{}) +
            QStringList{"stage wait",     "stage height=375", "stage width=498", "visible DrawingSurface=off",
                        "stage left=263", "stage top=196"} +
            VisibleEntries(true) + QStringList{"stage ontop=off"};
        const QStringList& log = bench.fake.log.entries;
        // With the total fixed and both ends compared below, exactly 150,000 entries are left for
        // the passes, so an extra step among them would be noticed.
        QCOMPARE(log.size(), opening.size() + 50'000 * callsPerPass + closing.size());
        QCOMPARE(log.mid(0, opening.size()), opening);
        QCOMPARE(log.mid(log.size() - closing.size()), closing);
    }

    // Clock moves at chosen calls: only what lies between the start tick and the display round trip counts.
    void timedPartBounds_data() {
        QTest::addColumn<QString>("test");
        QTest::addColumn<Tenths>("elapsed");
        // The wait adds 2,300 ms and the processing after the closing clear 400 ms, together 2,700
        // ms or 27 tenths. Text processes no messages and Scroll does so before its start tick,
        // which leaves 23 for both.
        QTest::newRow("Quadrangle: closing clear's processing counts") << "Quadrangle" << Tenths(27);
        QTest::newRow("Circle") << "Circle" << Tenths(27);
        QTest::newRow("Triangle") << "Triangle" << Tenths(27);
        QTest::newRow("Text: no processing inside") << "Text" << Tenths(23);
        QTest::newRow("Scroll: the first refresh is outside") << "Scroll" << Tenths(23);
    }
    void timedPartBounds() {
        QFETCH(QString, test);
        QFETCH(Tenths, elapsed);
        GraphicsFixture bench;
        FakeClock& clock = bench.fake.clock;
        // The steps differ in size so that a misplaced bound shows in the sum: counting the switch
        // to on top would add 10 tenths, and counting the switch back 50. The hook refers to the
        // clock inside the bench, so it must not outlive it.
        bench.fake.stage.onCall = [&clock](const QString& entry) {
            if (entry == QStringLiteral("stage ontop=on")) clock.nowMs += 1'000;
            if (entry == QStringLiteral("stage wait")) clock.nowMs += 2'300;
            if (entry == QStringLiteral("stage ontop=off")) clock.nowMs += 5'000;
        };
        bench.fake.frame.onProcessMessages = [&clock] { clock.nowMs += 400; };
        bench.Run(test);
        const TestTime& record = bench.Record(test);
        QCOMPARE(record.elapsed, elapsed);
        // The elapsed time is the plain difference of the ticks, so both ticks are in tenths of a
        // second as well.
        QCOMPARE(record.elapsed, record.endTick - record.startTick);
        QVERIFY(record.startTick >= 10'010);
    }

    void windowAtRestAfterEachTest_data() {
        QTest::addColumn<QString>("test");
        for (const QString& test : AllTests) QTest::newRow(qPrintable(test)) << test;
    }
    void windowAtRestAfterEachTest() {
        QFETCH(QString, test);
        GraphicsFixture bench;
        bench.fake.stage.left = 3;  // dragged aside before Start
        bench.fake.stage.top = 700;
        bench.fake.controls.State(Control::StartButton).enabled = false;  // as during a run
        bench.fake.controls.State(Control::StopButton).enabled = true;
        bench.Run(test);
        // The window is expected at the centred place, not at the 3, 700 it was dragged to before.
        VerifyAtRest(bench);
        QVERIFY(bench.fake.log.Matching(QStringLiteral("enable B")).isEmpty());
        // Both buttons keep the states set before the run. A single test shows them again but
        // leaves it to others to enable or disable them.
        QVERIFY(!bench.fake.controls.State(Control::StartButton).enabled);
        QVERIFY(bench.fake.controls.State(Control::StopButton).enabled);
    }

    // A drawing call that raises an error ends the test, and the window is no stage afterwards.
    void stageLeftWhenDrawingFails_data() {
        QTest::addColumn<QString>("test");
        QTest::addColumn<int>("failAt");
        QTest::newRow("Quadrangle, the clear") << "Quadrangle" << 1;
        QTest::newRow("Circle, a shape") << "Circle" << 25'000;
        // The opening clear is drawing call 1, so the shapes are calls 2 to 50,001 and this row
        // fails on the very last one.
        QTest::newRow("Triangle, the last shape") << "Triangle" << 50'001;
        QTest::newRow("Text, a string") << "Text" << 10;
        QTest::newRow("Scroll, the first line") << "Scroll" << 1;
        // Each phase appends 500 lines, so append 1,300 falls in the third phase, with text
        // already in the box.
        QTest::newRow("Scroll, a later phase") << "Scroll" << 1'300;
    }
    void stageLeftWhenDrawingFails() {
        QFETCH(QString, test);
        QFETCH(int, failAt);
        GraphicsFixture bench;
        // Both fakes get the same number, but a test uses just one of them: Scroll draws nothing
        // on the canvas, and the others append nothing to the memo.
        bench.fake.canvas.failAtDrawing = failAt;
        bench.fake.memo.failAtAppend = failAt;
        // The error has to come out of Run, not be swallowed by the tidying up. The checks that
        // follow see the window as it was left on that path.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, bench.Run(test));
        VerifyAtRest(bench);
        // A failed test skips the wait for the display, as there is no time left to take.
        QVERIFY(bench.fake.log.Matching(QStringLiteral("stage wait")).isEmpty());
        QVERIFY(bench.fake.log.Matching(QStringLiteral("text K")).isEmpty());
    }

private:
    // A failed check returns from this function only. The calling test goes on to its next line,
    // though Qt Test has already recorded the failure.
    static void VerifyAtRest(GraphicsFixture& bench) {
        const FakeStage& stage = bench.fake.stage;
        QCOMPARE(stage.width, 498);
        QCOMPARE(stage.height, 375);
        // The place is that of the 1024 x 768 row in stagePlaces, so a caller that sets another
        // screen size cannot use this check.
        QCOMPARE(stage.left, 263);
        QCOMPARE(stage.top, 196);
        QVERIFY(!stage.stayOnTop);
        FakeControls& controls = bench.fake.controls;
        // Goes through the table of tests, so a test added there has its check box covered here
        // without a change.
        for (const TestEntry& test : WindowTests) QVERIFY(controls.State(test.CheckBox()).visible);
        for (Control control :
             {Control::CpuSeparator, Control::DrawingSeparator, Control::TotalSeparator, Control::StatusSeparator,
              Control::TotalEdge, Control::MenuSeparator, Control::StartButton, Control::ReportButton,
              Control::StopButton, Control::SettingMenu, Control::HelpMenu})
            QVERIFY(controls.State(control).visible);
        // Being visible again does not mean being usable: the report button must be shown but stay
        // disabled.
        QVERIFY(!controls.State(Control::ReportButton).enabled);
        // Bringing the controls back must not show everything. This toggle and the two test
        // surfaces stay hidden.
        QVERIFY(!controls.State(Control::AllTestsToggle).visible);
        QVERIFY(!controls.State(Control::DrawingSurface).visible);
        QVERIFY(!controls.State(Control::ScrollBox).visible);
        QVERIFY(!controls.State(Control::ScrollBox).enabled);
    }
};

QTEST_GUILESS_MAIN(GraphicsStageTest)
#include "test_graphics_stage.moc"
