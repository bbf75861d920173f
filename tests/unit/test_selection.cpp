/*
 * Checks how clicks on the form change the ten test check boxes, and what the Help, Version and
 * Exit commands do. The tests click controls on a recorded form and then read its boxes, its state
 * or the log. A hidden box, AllTestsToggle, holds the direction of the next click on Total; the
 * menu commands and the single captions leave it as it is.
 */
#include "fake/RecordedForm.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Window : RecordedForm {
    bool Checked(Control box) { return fake.controls.State(box).checked; }
    QList<bool> TenBoxes() {
        QList<bool> boxes;
        // Follows row order, so position n in the list is the box of row n.
        for (const TestEntry& row : WindowTests) boxes << Checked(row.CheckBox());
        return boxes;
    }
};

const QList<bool> AllTicked(10, true);
const QList<bool> AllClear(10, false);

}  // namespace

class SelectionTest : public QObject {
    Q_OBJECT
private slots:
    void captionTogglesOnlyItsOwnBox_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(WindowTestCount); ++row) QTest::newRow(qPrintable(QString::number(row))) << row;
    }
    void captionTogglesOnlyItsOwnBox() {
        QFETCH(int, row);
        Window window;
        // A new window starts with all ten boxes ticked, so the clicked row is the one difference
        // expected.
        QList<bool> expected = AllTicked;
        window.form.Click(TestCatalog[row].Caption());
        expected[row] = false;
        QCOMPARE(window.TenBoxes(), expected);
        window.form.Click(TestCatalog[row].Caption());
        QCOMPARE(window.TenBoxes(), AllTicked);
        QVERIFY(window.Checked(Control::AllTestsToggle));
    }

    void integerTwiceFromUnchecked() {
        Window window;
        window.fake.controls.State(EntryOf(TestId::Integer).CheckBox()).checked = false;
        window.form.Click(EntryOf(TestId::Integer).Caption());
        QVERIFY(window.Checked(EntryOf(TestId::Integer).CheckBox()));
        window.form.Click(EntryOf(TestId::Integer).Caption());
        QVERIFY(!window.Checked(EntryOf(TestId::Integer).CheckBox()));
    }

    void totalAlternatesFromStart() {
        Window window;
        window.form.Click(Control::TotalCaption);
        QCOMPARE(window.TenBoxes(), AllClear);
        QVERIFY(!window.Checked(Control::AllTestsToggle));
        window.form.Click(Control::TotalCaption);
        QCOMPARE(window.TenBoxes(), AllTicked);
        QVERIFY(window.Checked(Control::AllTestsToggle));
        // the ten boxes first, in number order, then the hidden direction box
        const QStringList checks = window.fake.log.Matching(QStringLiteral("check "));
        // The first click on Total logs ten boxes and the direction box, entries 0 to 10, so the
        // second click begins at entry 11.
        QCOMPARE(checks.mid(11, 2), (QStringList{"check integer.check=on", "check float.check=on"}));
        QCOMPARE(checks.last(), QStringLiteral("check AllTestsToggle=on"));
        QVERIFY(!window.fake.controls.State(Control::AllTestsToggle).visible);
    }

    void menuCommandsLeaveTheTotalDirectionAlone_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<bool>>("afterCommand");
        QTest::newRow("ALL Clear") << int(Control::ClearAllCommand) << AllClear;
        QTest::newRow("ALL Check") << int(Control::CheckAllCommand) << AllTicked;
    }
    void menuCommandsLeaveTheTotalDirectionAlone() {
        QFETCH(int, command);
        QFETCH(QList<bool>, afterCommand);
        Window window;
        window.form.Click(EntryOf(TestId::Integer).Caption());  // a mixed selection first
        window.form.Click(static_cast<Control::Kind>(command));
        QCOMPARE(window.TenBoxes(), afterCommand);
        // The direction stays on even after ALL Clear, so the click on Total further down clears
        // again instead of ticking.
        QVERIFY(window.Checked(Control::AllTestsToggle));
        QStringList expected;
        for (const TestEntry& test : WindowTests)
            expected << QStringLiteral("check %1.check=%2").arg(test.key).arg(afterCommand[0] ? "on" : "off");
        // mid(1) skips the entry of the caption click above. All ten boxes are written in row
        // order, even where the value doesn't change.
        QCOMPARE(window.fake.log.Matching(QStringLiteral("check ")).mid(1), expected);
        // "Total" then clears, even what is already clear
        window.form.Click(Control::TotalCaption);
        QCOMPARE(window.TenBoxes(), AllClear);
    }

    void allClearThenStartGivesTheNoSelectionMessage() {
        Window window;
        window.form.Click(Control::ClearAllCommand);
        window.form.Click(Control::StartButton);
        // Both boxes are expected: the run refuses to measure, then finishes like a stopped one.
        QCOMPARE(window.Boxes(),
                 (QStringList{"box error 計測指示がありません。計測を中止します。", "box info 計測を中止しました。"}));
        QVERIFY(window.fake.log.Matching(QStringLiteral("call integer")).isEmpty());
    }

    void helpOpensTheFileNextToTheExecutable() {
        QTemporaryDir folder;
        QFile help(folder.filePath(QStringLiteral("KOBRIS.HLP")));
        // The file has to exist on disk, even empty, because the form looks for it before asking
        // the desktop to open it.
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        Window window;
        window.fake.desktop.executablePath = folder.filePath(QStringLiteral("tavorn-lite"));
        window.form.Click(Control::ManualCommand);
        QCOMPARE(window.fake.log.Matching(QStringLiteral("open ")), QStringList{"open " + help.fileName()});
        QVERIFY(window.Boxes().isEmpty());
    }

    void helpTellsWhenItCannotShowTheFile_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("message");
        // %1 is left open here and filled with the path in the test, where the temporary folder is
        // known.
        QTest::newRow("missing") << false << "box info ヘルプファイル %1 が見つかりません。";
        QTest::newRow("no handler") << true << "box info ヘルプファイル %1 を開けませんでした。";
    }
    void helpTellsWhenItCannotShowTheFile() {
        QFETCH(bool, present);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("KOBRIS.HLP"));
        QFile help(path);
        // Opening for writing is what creates the file; in the "missing" row the path stays
        // without one.
        if (present) QVERIFY(help.open(QIODevice::WriteOnly));
        Window window;
        window.fake.desktop.executablePath = folder.filePath(QStringLiteral("tavorn-lite"));
        window.fake.desktop.opens = false;
        window.form.Click(Control::ManualCommand);
        QCOMPARE(window.Boxes(), QStringList{message.arg(path)});
        // A missing file is noticed before the desktop is asked, so just the "no handler" row logs
        // an open.
        QCOMPARE(window.fake.log.Matching(QStringLiteral("open ")).size(), present ? 1 : 0);
    }

    void versionShowsTheAboutBox() {
        Window window;
        window.form.Click(Control::VersionCommand);
        // Compares the whole log, so neither setting up the window nor showing the box may record
        // anything else.
        QCOMPARE(window.fake.log.entries, QStringList{"about TAVORN Lite|Version 1.20|Time Trial Bench Mark"});
    }

    void exitClosesAtOnceWhenIdle() {
        Window window;
        window.form.Click(Control::ExitCommand);
        QVERIFY(window.fake.frame.closed);
    }

    void commandsLeaveResultsAndSelectionAlone() {
        Window window;
        // 42 is a mark that a reset would wipe out; integer unticked beside float ticked does the
        // same for the selection.
        window.form.Store().totalTime = 42;
        window.form.Click(EntryOf(TestId::Integer).Caption());
        for (Control command : {Control::VersionCommand, Control::ManualCommand, Control::EnvironmentCommand})
            window.form.Click(command);
        QCOMPARE(window.form.Store().totalTime, Tenths(42));
        QVERIFY(!window.Checked(EntryOf(TestId::Integer).CheckBox()));
        QVERIFY(window.Checked(EntryOf(TestId::Float).CheckBox()));
    }
};

QTEST_GUILESS_MAIN(SelectionTest)
#include "test_selection.moc"
