#include "fake/RecordedForm.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Window : RecordedForm {
    bool Checked(Control box) { return fake.controls.State(box).checked; }
    QList<bool> TenBoxes() {
        QList<bool> boxes;
        for (const TestRow& row : TestRows) boxes << Checked(row.checkBox);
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
        for (int row = 0; row < int(TestRows.size()); ++row) QTest::newRow(qPrintable(QString::number(row))) << row;
    }
    void captionTogglesOnlyItsOwnBox() {
        QFETCH(int, row);
        Window window;
        QList<bool> expected = AllTicked;
        window.form.Click(TestRows[row].caption);
        expected[row] = false;
        QCOMPARE(window.TenBoxes(), expected);
        window.form.Click(TestRows[row].caption);
        QCOMPARE(window.TenBoxes(), AllTicked);
        QVERIFY(window.Checked(Control::CheckBox11));
    }

    void integerTwiceFromUnchecked() {
        Window window;
        window.fake.controls.State(Control::CheckBox1).checked = false;
        window.form.Click(Control::LCalc);
        QVERIFY(window.Checked(Control::CheckBox1));
        window.form.Click(Control::LCalc);
        QVERIFY(!window.Checked(Control::CheckBox1));
    }

    void totalAlternatesFromStart() {
        Window window;
        window.form.Click(Control::LAll);
        QCOMPARE(window.TenBoxes(), AllClear);
        QVERIFY(!window.Checked(Control::CheckBox11));
        window.form.Click(Control::LAll);
        QCOMPARE(window.TenBoxes(), AllTicked);
        QVERIFY(window.Checked(Control::CheckBox11));
        // the ten boxes first, in number order, then the hidden direction box
        const QStringList checks = window.fake.log.Matching(QStringLiteral("check "));
        QCOMPARE(checks.mid(11, 2), (QStringList{"check CheckBox1=on", "check CheckBox2=on"}));
        QCOMPARE(checks.last(), QStringLiteral("check CheckBox11=on"));
        QVERIFY(!window.fake.controls.State(Control::CheckBox11).visible);
    }

    void menuCommandsLeaveTheTotalDirectionAlone_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<bool>>("afterCommand");
        QTest::newRow("ALL Clear") << int(Control::ALLClear1) << AllClear;
        QTest::newRow("ALL Check") << int(Control::ALLCheck1) << AllTicked;
    }
    void menuCommandsLeaveTheTotalDirectionAlone() {
        QFETCH(int, command);
        QFETCH(QList<bool>, afterCommand);
        Window window;
        window.form.Click(Control::LCalc);  // a mixed selection first
        window.form.Click(static_cast<Control>(command));
        QCOMPARE(window.TenBoxes(), afterCommand);
        QVERIFY(window.Checked(Control::CheckBox11));
        QStringList expected;
        for (int box = 1; box <= 10; ++box)
            expected << QStringLiteral("check CheckBox%1=%2").arg(box).arg(afterCommand[0] ? "on" : "off");
        QCOMPARE(window.fake.log.Matching(QStringLiteral("check ")).mid(1), expected);
        // "Total" then clears, even what is already clear
        window.form.Click(Control::LAll);
        QCOMPARE(window.TenBoxes(), AllClear);
    }

    void allClearThenStartGivesTheNoSelectionMessage() {
        Window window;
        window.form.Click(Control::ALLClear1);
        window.form.Click(Control::BAll);
        QCOMPARE(window.Boxes(), (QStringList{"box error 計測指示がありません。計測を中止します。",
                                              "box info 計測を中止しました。"}));
        QVERIFY(window.fake.log.Matching(QStringLiteral("call CalcTest")).isEmpty());
    }

    void helpOpensTheFileNextToTheExecutable() {
        QTemporaryDir folder;
        QFile help(folder.filePath(QStringLiteral("KOBRIS.HLP")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        Window window;
        window.fake.desktop.executablePath = folder.filePath(QStringLiteral("tavorn-lite"));
        window.form.Click(Control::Help1);
        QCOMPARE(window.fake.log.Matching(QStringLiteral("open ")), QStringList{"open " + help.fileName()});
        QVERIFY(window.Boxes().isEmpty());
    }

    void helpTellsWhenItCannotShowTheFile_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << false << "box info ヘルプファイル %1 が見つかりません。";
        QTest::newRow("no handler") << true << "box info ヘルプファイル %1 を開けませんでした。";
    }
    void helpTellsWhenItCannotShowTheFile() {
        QFETCH(bool, present);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("KOBRIS.HLP"));
        QFile help(path);
        if (present) QVERIFY(help.open(QIODevice::WriteOnly));
        Window window;
        window.fake.desktop.executablePath = folder.filePath(QStringLiteral("tavorn-lite"));
        window.fake.desktop.opens = false;
        window.form.Click(Control::Help1);
        QCOMPARE(window.Boxes(), QStringList{message.arg(path)});
        QCOMPARE(window.fake.log.Matching(QStringLiteral("open ")).size(), present ? 1 : 0);
    }

    void versionShowsTheAboutBox() {
        Window window;
        window.form.Click(Control::MAbout);
        QCOMPARE(window.fake.log.entries, QStringList{"about TAVORN Lite|Version 1.20|Time Trial Bench Mark"});
    }

    void exitClosesAtOnceWhenIdle() {
        Window window;
        window.form.Click(Control::MExit);
        QVERIFY(window.fake.frame.closed);
    }

    void commandsLeaveResultsAndSelectionAlone() {
        Window window;
        window.form.Store().TotalTime = 42;
        window.form.Click(Control::LCalc);
        for (Control command : {Control::MAbout, Control::Help1, Control::MSet})
            window.form.Click(command);
        QCOMPARE(window.form.Store().TotalTime, Tenths(42));
        QVERIFY(!window.Checked(Control::CheckBox1));
        QVERIFY(window.Checked(Control::CheckBox2));
    }
};

QTEST_GUILESS_MAIN(SelectionTest)
#include "test_selection.moc"
