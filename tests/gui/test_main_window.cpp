/*
 * Drives the real main window and message boxes with simulated mouse and keys, while the platform
 * and the test routines behind them are fakes that record what is called. A click travels from the
 * widget through the window's onClick to MainWindowLogic, which runs the recording suite and
 * changes the window through the ports. The tests then read the widgets, the boxes seen and the
 * fake's log. Each test builds its own LiveWindow, so no ticks, results or focus carry over. A
 * test that raises a message box creates its ModalBoxCatcher before the click.
 */
#include "ModalBoxCatcher.h"
#include "core/MainWindowLogic.h"
#include "core/TestCatalog.h"
#include "fake/FakePlatform.h"
#include "fake/RecordingSuite.h"
#include "gui/FontFaces.h"
#include "gui/QtMainWindow.h"
#include "gui/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QtTest>

namespace {

// The real window and message boxes, driven by the program's logic with recording test routines.
struct LiveWindow {
    // The members are built in this order and destroyed in reverse, and later ones use earlier
    // ones: boxes needs window, ports needs fake, window and boxes, and form needs ports and
    // suite. Reordering them would hand out objects that are not yet built.
    FakePlatform fake;
    QtMainWindow window;
    QtMessageBoxes boxes{&window};
    // The one window serves as both the controls and the frame of the logic.
    ProgramPorts ports = fake.Ports({.controls = window, .frame = window, .boxes = boxes}, fake.store, fake.results);
    RecordingSuite suite{fake.log};
    MainWindowLogic form{ports, suite};

    LiveWindow() {
        // The suite is built before the form whose store it needs, so the pointer can be set only
        // here, in the body.
        suite.store = &form.Store();
        // Both callbacks hold a pointer to this object, so it must stay in place while the window
        // lives. A test may replace onClick to cut the logic off from the buttons.
        window.onClick = [this](Control control) { form.Click(control); };
        window.canClose = [this] { return form.CloseQuery(); };
        form.Created();
        window.CentreOnScreen();
        window.show();
        window.SetFocus(Control::StartButton);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget* W(Control control) const { return window.Widget(control); }
    // For labels only: the cast gives null for another kind of widget, such as a button.
    QString Text(Control control) const { return qobject_cast<QLabel*>(W(control))->text(); }
    // Clicks the middle of the widget. A run started this way takes place inside the call, so its
    // results can be read as soon as Click returns.
    void Click(Control control) { QTest::mouseClick(W(control), Qt::LeftButton, {}, W(control)->rect().center()); }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the substitutions are in place before a
    // window asks for its fonts.
    void initTestCase() { InstallFontSubstitutions(); }

    void windowFrameAndClientArea() {
        LiveWindow live;
        QCOMPARE(live.window.windowTitle(), QStringLiteral("TAVORN Lite"));
        QCOMPARE(live.window.Client()->size(), QSize(492, 327));
        QVERIFY(!(live.window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(live.window.windowFlags() & Qt::WindowMinimizeButtonHint);
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(live.window.minimumSize(), live.window.maximumSize());
        const QRect screen = live.window.screen()->geometry();
        const QRect outer = live.window.frameGeometry();
        // Only the horizontal centre is checked, with 12 pixels of leeway.
        QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= 12);
    }

    void testRowsAsDefined_data() {
        // The row is an index into TestCatalog, so these numbers must follow the catalogue's
        // order.
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("box");
        QTest::addColumn<QPoint>("caption");
        QTest::addColumn<int>("resultRight");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        // The points are top left corners. A caption starts 21 pixels right of its box and 2 above
        // it: (20, 26) gives (41, 24). Results end at 228 in the left column and at 463 in the
        // right one.
        QTest::newRow("Integer") << 0 << QPoint(20, 26) << QPoint(41, 24) << 228 << "Integer"
                                 << "整数演算";
        QTest::newRow("Float") << 1 << QPoint(262, 26) << QPoint(283, 24) << 463 << "Float"
                               << "浮動小数演算";
        QTest::newRow("Quadrangle") << 2 << QPoint(20, 76) << QPoint(41, 74) << 228 << "Quadrangle"
                                    << "四角形描画";
        QTest::newRow("Circle") << 3 << QPoint(262, 76) << QPoint(283, 74) << 463 << "Circle"
                                << "円形描画";
        QTest::newRow("Triangle") << 4 << QPoint(20, 104) << QPoint(41, 102) << 228 << "Triangle"
                                  << "三角形描画";
        QTest::newRow("Text") << 5 << QPoint(262, 104) << QPoint(283, 102) << 463 << "Text"
                              << "テキスト描画";
        QTest::newRow("Scroll") << 6 << QPoint(20, 132) << QPoint(41, 130) << 228 << "Scroll"
                                << "スクロール";
        QTest::newRow("Memory") << 7 << QPoint(20, 180) << QPoint(41, 178) << 228 << "Memory"
                                << "メモリー転送";
        QTest::newRow("HDD Write") << 8 << QPoint(20, 210) << QPoint(41, 208) << 228 << "HDD Write"
                                   << "ディスク書込み";
        QTest::newRow("HDD Read") << 9 << QPoint(262, 210) << QPoint(283, 208) << 463 << "HDD Read"
                                  << "ディスク読込み";
    }
    void testRowsAsDefined() {
        QFETCH(int, row);
        QFETCH(QPoint, box);
        QFETCH(QPoint, caption);
        QFETCH(int, resultRight);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        LiveWindow live;
        const TestEntry& test = TestCatalog[row];
        auto* check = qobject_cast<QCheckBox*>(live.W(test.CheckBox()));
        QCOMPARE(check->geometry(), QRect(box, QSize(15, 17)));
        // The box carries no text of its own; the label beside it shows the caption. The tests
        // start out ticked.
        QVERIFY(check->isChecked() && check->text().isEmpty() && check->isVisible());
        auto* label = qobject_cast<QLabel*>(live.W(test.Caption()));
        QCOMPARE(label->pos(), caption);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->toolTip(), hint);
        // family() returns the name that was asked for, not the substitute found, so this holds on
        // a machine without that font.
        QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), 18);
        auto* result = qobject_cast<QLabel*>(live.W(test.Result()));
        QCOMPARE(result->text(), QString());
        // QRect::right() is the last pixel inside the rectangle, so a label ending at 228 reports
        // 227. Checking this edge leaves the label's width free.
        QCOMPARE(result->geometry().right() + 1, resultRight);
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    }

    void totalRowButtonsAndStatusLine() {
        LiveWindow live;
        QCOMPARE(live.W(Control::TotalCaption)->geometry(), QRect(41, 255, 50, 25));
        QCOMPARE(live.Text(Control::TotalCaption), QStringLiteral("Total"));
        QCOMPARE(live.W(Control::TotalCaption)->font().pixelSize(), 22);
        QCOMPARE(live.Text(Control::TotalResult), QString());
        QVERIFY(!live.W(Control::AllTestsToggle)->isVisible());
        // Before a run there is nothing to stop or report, so Start alone is enabled.
        const struct {
            Control control;
            int left;
            const char* text;
            bool enabled;
        } buttons[] = {{Control::StartButton, 270, "Start", true},
                       {Control::ReportButton, 340, "Report", false},
                       {Control::StopButton, 410, "Stop", false}};
        for (const auto& button : buttons) {
            auto* widget = qobject_cast<QAbstractButton*>(live.W(button.control));
            QCOMPARE(widget->geometry(), QRect(button.left, 255, 60, 31));
            QCOMPARE(widget->text(), QString::fromLatin1(button.text));
            QCOMPARE(widget->isEnabled(), button.enabled);
            QCOMPARE(widget->font().pixelSize(), 17);
        }
        // The focus may arrive only after more events are handled, so the comparison is retried.
        QTRY_COMPARE(live.window.focusWidget(), live.W(Control::StartButton));
        QCOMPARE(live.W(Control::StatusLine)->pos(), QPoint(25, 305));
        QCOMPARE(live.Text(Control::StatusLine), QStringLiteral("Fake Processor 2400MHz"));
        QVERIFY(!live.W(Control::DrawingSurface)->isVisible());
        QVERIFY(!live.W(Control::ScrollBox)->isVisible());
        QCOMPARE(live.W(Control::CpuSeparator)->geometry(), QRect(18, 55, 455, 4));
        // The line starts left of the client area and covers its full width: -7 + 500 = 493, just
        // past the 492 pixels.
        QCOMPARE(live.W(Control::StatusSeparator)->geometry(), QRect(-7, 295, 500, 4));
    }

    void menuItems() {
        LiveWindow live;
        QStringList captions;
        // Flattens the menu bar into one list: each menu's caption, then its items, with "-" for a
        // separator. Each top entry must have a menu, since it is used without a check.
        for (QAction* top : live.window.menuBar()->actions()) {
            captions << top->text();
            for (QAction* item : top->menu()->actions()) captions << (item->isSeparator() ? "-" : item->text());
        }
        QCOMPARE(captions,
                 (QStringList{"&Setting", "&Environment", "-", "ALL &Check", "ALL C&lear", "-", "E&xit", "&Results",
                              "&Compare Runs", "Run &All-Core Tests", "？", "&Help", "&Version"}));
    }

    // Alt and a menu's letter open it; the captions are drawn without underlines until Alt is pressed.
    void menusOpenWithAltAndALetter_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+S") << int(Qt::Key_S) << "&Setting";
        QTest::newRow("Alt+R") << int(Qt::Key_R) << "&Results";
    }
    void menusOpenWithAltAndALetter() {
        QFETCH(int, key);
        QFETCH(QString, menu);
        LiveWindow live;
        // The menu shortcut works only in an active window, so activation has to be awaited before
        // the key is sent.
        live.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&live.window));
        QMenuBar* bar = live.window.menuBar();
        // The style answers 0 while underlines are hidden; the same question after Alt must give
        // 1.
        QCOMPARE(bar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, bar), 0);
        QTest::keyClick(&live.window, Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        // An open popup alone does not tell which menu it is; the bar's active action does.
        QCOMPARE(bar->activeAction()->text(), menu);
        QCOMPARE(bar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, bar), 1);
        QApplication::activePopupWidget()->close();
    }

    void startByMouseRunsToTheCompletedBox() {
        LiveWindow live;
        // The completed box is modal and opens inside Click, so the catcher must exist by then or
        // the call would wait for a user.
        ModalBoxCatcher boxes;
        live.Click(Control::StartButton);
        // The whole list is compared, so a second box would fail the test as well as a wrong text.
        QCOMPARE(boxes.seen,
                 QStringList{QStringLiteral("TAVORN Lite|1|計測が終了しました。Reportボタンで結果が保存されます。")});
        QCOMPARE(live.Text(Control::TotalResult), QStringLiteral("  0.0sec"));
        QVERIFY(live.W(Control::ReportButton)->isEnabled());
        QVERIFY(!live.W(Control::StopButton)->isEnabled());
        // After the run the focus has moved from Start to Report, ready for the next step.
        QTRY_COMPARE(live.window.focusWidget(), live.W(Control::ReportButton));
    }

    // The result labels and the total carry the precise time as their hint; a label of a test that did
    // not run has none.
    void resultLabelsHintThePreciseTime() {
        LiveWindow live;
        ModalBoxCatcher boxes;
        // Unticks two tests, so this run leaves their result labels without a time.
        live.window.SetChecked(EntryOf(TestId::Integer).CheckBox(), false);
        live.window.SetChecked(EntryOf(TestId::Memory).CheckBox(), false);
        live.Click(Control::StartButton);
        QVERIFY(live.W(EntryOf(TestId::Integer).Result())->toolTip().isEmpty());
        QVERIFY(live.W(EntryOf(TestId::Memory).Result())->toolTip().isEmpty());
        // Only the start of the hint is fixed here; the total's hint below must match in full.
        QVERIFY(
            live.W(EntryOf(TestId::Float).Result())->toolTip().startsWith(QStringLiteral("0.0000 s · 0 KFlOp/sec")));
        QCOMPARE(live.W(Control::TotalResult)->toolTip(), QStringLiteral("0.0000 s"));
    }

    // Enter presses the focused button as Space does; Qt alone would leave Enter to a default button.
    void keysOnAFocusedButton_data() {
        QTest::addColumn<Control>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("Start, Return") << Control(Control::StartButton) << int(Qt::Key_Return);
        QTest::newRow("Start, keypad Enter") << Control(Control::StartButton) << int(Qt::Key_Enter);
        QTest::newRow("Report, Return") << Control(Control::ReportButton) << int(Qt::Key_Return);
        QTest::newRow("Stop, keypad Enter") << Control(Control::StopButton) << int(Qt::Key_Enter);
        QTest::newRow("Stop, Space") << Control(Control::StopButton) << int(Qt::Key_Space);
    }
    void keysOnAFocusedButton() {
        QFETCH(Control, button);
        QFETCH(int, key);
        LiveWindow live;
        QList<Control> clicked;
        // Replaces the logic's handler, so pressing Start records a click and starts no run.
        live.window.onClick = [&clicked](Control control) { clicked << control; };
        // Report and Stop are disabled in a new window, and a disabled button takes neither focus
        // nor keys.
        live.window.SetEnabled(button, true);
        live.window.SetFocus(button);
        QTest::keyClick(live.W(button), Qt::Key(key));
        // The list must hold exactly one click; a button that reacted to both press and release
        // would give two.
        QCOMPARE(clicked, QList<Control>{button});
    }

    void enterOnTheFocusedStopButtonStopsTheRun() {
        LiveWindow live;
        ModalBoxCatcher boxes;
        // The hook runs while the integer test is being called, in the middle of Click below, so
        // the key reaches Stop during the run.
        live.suite.during["integer"] = [&live] {
            QCOMPARE(live.window.focusWidget(), live.W(Control::StopButton));
            QTest::keyClick(live.W(Control::StopButton), Qt::Key_Return);
        };
        live.Click(Control::StartButton);
        QCOMPARE(boxes.seen, QStringList{QStringLiteral("TAVORN Lite|1|計測を中止しました。")});
        // Float follows Integer in the catalogue and is ticked, so the lack of its call shows that
        // the run ended early.
        QCOMPARE(live.fake.log.Matching(QStringLiteral("call float")), QStringList());
    }

    // A held Enter repeats its press and release; the repeats reach whichever button has the focus.
    void heldEnterStartsOneRun_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void heldEnterStartsOneRun() {
        QFETCH(int, key);
        LiveWindow live;
        ModalBoxCatcher boxes;
        // Sends five repeated presses and releases. The focused widget is looked up for each
        // event, because the focus moves from Start to Stop during a run and to Report after it.
        const auto repeat = [&live, key] {
            for (int i = 0; i < 5; ++i)
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    // The last argument marks the event as an auto-repeat, which is how a held key
                    // differs from a fresh press.
                    QKeyEvent event(type, key, Qt::NoModifier, QStringLiteral("\r"), true);
                    QApplication::sendEvent(live.window.focusWidget(), &event);
                }
        };
        // The key is held through the whole run: a real press on Start, repeats during the integer
        // test, more repeats afterwards, then the real release wherever the focus is by then.
        live.suite.during["integer"] = repeat;
        QTest::keyPress(live.W(Control::StartButton), Qt::Key(key));
        repeat();
        QTest::keyRelease(live.window.focusWidget(), Qt::Key(key));
        // The completed box, not the stopped one, shows that repeats reaching Stop did not end the
        // run.
        QCOMPARE(boxes.seen,
                 QStringList{QStringLiteral("TAVORN Lite|1|計測が終了しました。Reportボタンで結果が保存されます。")});
        // A single integer call shows that the repeats did not start a second run.
        QCOMPARE(live.fake.log.Matching(QStringLiteral("call integer")).size(), 1);
        QVERIFY(live.fake.reportFile.files.isEmpty());  // Report, focused after the run, was not pressed
    }

    void nothingTickedByMouseGivesErrorThenStopped() {
        LiveWindow live;
        ModalBoxCatcher boxes;
        // The boxes start out ticked, so one click on each caption clears them.
        for (const TestEntry& row : WindowTests) live.Click(row.Caption());  // a caption click toggles its box
        for (const TestEntry& row : WindowTests)
            QVERIFY(!qobject_cast<QCheckBox*>(live.W(row.CheckBox()))->isChecked());
        live.Click(Control::StartButton);
        // The order counts: first the error about having nothing to measure, then the notice that
        // the run was stopped.
        QCOMPARE(boxes.seen, (QStringList{QStringLiteral("TAVORN Lite|3|計測指示がありません。計測を中止します。"),
                                          QStringLiteral("TAVORN Lite|1|計測を中止しました。")}));
        // The buttons are back as before the click: Start can be used again, and Report stays
        // disabled because nothing was measured.
        QVERIFY(live.W(Control::StartButton)->isEnabled());
        QVERIFY(!live.W(Control::ReportButton)->isEnabled());
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
