#include "core/MainWindowLogic.h"
#include "core/history/ResultsHistory.h"
#include "fake/FakePlatform.h"
#include "fake/RecordedForm.h"
#include "gui/results/QtResultsWindow.h"
#include "linux/LinuxHistoryFile.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Whole runs of the memory and disk routines on the fake platform, saved to a real history file that a
// real Results window shows.
struct LiveResults {
    QTemporaryDir dir;
    FakePlatform fake;
    LinuxHistoryFile history{dir.filePath(QStringLiteral("TAVORN/results.jsonl"))};
    QtResultsWindow window{history};
    ProgramPorts ports = fake.Ports(fake.window, history, window);
    MainWindowLogic form{ports};

    // A run of Memory, HDD Write and HDD Read whose writes take the given fake time.
    void Run(int msPerBlockWrite) {
        TickOnly(fake.controls, {7, 8, 9});
        fake.files.msPerBlockWrite = msPerBlockWrite;
        fake.system.localNow = fake.system.localNow.addSecs(3600);
        form.StartClick();
    }
    void SelectAll() { window.Table()->selectAll(); }
    // The bars of every chart: test name -> values in the order of the compared runs.
    QMap<QString, QList<qreal>> Bars() const {
        QMap<QString, QList<qreal>> bars;
        for (QChartView* view : window.Charts()->findChildren<QChartView*>()) {
            QList<qreal>& values = bars[view->chart()->title()];
            for (QAbstractSeries* series : view->chart()->series())
                for (QBarSet* set : static_cast<QBarSeries*>(series)->barSets()) values << set->at(0);
        }
        return bars;
    }
};

// Presses the given button of the next question box.
void AnswerNextQuestion(QMessageBox::StandardButton answer) {
    QTimer::singleShot(50, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) box->button(answer)->click();
    });
}

// Keeps the text of the next box and presses its default button (or accepts it).
void ReadNextBox(QString& text) {
    QTimer::singleShot(50, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        box->accept();
    });
}

}  // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void comparesTwoRunsInAChart() {
        LiveResults live;
        live.Run(3);
        live.Run(6);
        live.form.Click(Control::CompareRunsCommand);  // the menu command opens the window through the platform
        QVERIFY(QTest::qWaitForWindowExposed(&live.window));
        QCOMPARE(live.window.windowTitle(), QStringLiteral("TAVORN Lite Results"));
        QCOMPARE(live.window.Table()->model()->rowCount(), 2);
        // newest first
        const QList<HistoryEntry> saved = LoadHistory(live.history).entries;
        QCOMPARE(live.window.Table()->model()->index(0, 1).data().toString(),
                 saved[1].run.date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));

        // any column sorts; by total, the faster run comes first
        live.window.Table()->sortByColumn(4, Qt::AscendingOrder);
        QCOMPARE(live.window.Table()->model()->index(0, 1).data().toString(),
                 saved[0].run.date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        live.window.Table()->sortByColumn(1, Qt::DescendingOrder);

        live.SelectAll();
        QCOMPARE(live.window.ComparedEntries().size(), 2);
        QCOMPARE(live.window.ReferenceBox()->count(), 2);
        // by rate relative to the first compared run (the newer, slower writer): it is 100 %, the older
        // run wrote in half the time, so about 200 %
        QMap<QString, QList<qreal>> bars = live.Bars();
        QCOMPARE(bars.keys(), (QStringList{"HDD Read", "HDD Write", "Memory"}));
        QCOMPARE(bars["HDD Write"].size(), 2);
        QCOMPARE(bars["HDD Write"][0], 100.0);
        QVERIFY2(bars["HDD Write"][1] > 150 && bars["HDD Write"][1] < 250, qPrintable(QString::number(bars["HDD Write"][1])));

        live.window.CompareByBox()->setCurrentIndex(1);  // seconds
        bars = live.Bars();
        QCOMPARE(bars["HDD Write"][0], live.window.ComparedEntries()[0].run.Test("write")->seconds);

        QTemporaryDir out;
        const QString png = out.filePath(QStringLiteral("chart.png"));
        QVERIFY(live.window.SaveChartTo(png));
        QImage image(png);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), live.window.Charts()->size() * live.window.Charts()->devicePixelRatio());

        // hidden from the chart, still in the table and the history
        live.window.SetShownInChart(1, false);
        QCOMPARE(live.window.ComparedEntries().size(), 1);
        QVERIFY(live.Bars().isEmpty());
        QCOMPARE(live.window.Table()->model()->rowCount(), 2);
        live.window.SetShownInChart(1, true);
        QCOMPARE(live.Bars()["HDD Write"].size(), 2);
    }

    // Left open during a run, the window shows the run when it ends.
    void openWindowShowsTheNewRun() {
        LiveResults live;
        live.Run(3);
        live.window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&live.window));
        QCOMPARE(live.window.Table()->model()->rowCount(), 1);
        live.Run(4);
        QCOMPARE(live.window.Table()->model()->rowCount(), 2);
    }

    void deleteAsksFirst() {
        LiveResults live;
        live.Run(3);
        live.Run(4);
        live.Run(5);
        live.window.Open();
        live.window.Table()->selectRow(0);
        AnswerNextQuestion(QMessageBox::No);
        QVERIFY(!live.window.DeleteSelected());
        QCOMPARE(live.history.ReadLines().size(), 3);
        const QByteArray newest = LoadHistory(live.history).entries[2].line;
        AnswerNextQuestion(QMessageBox::Yes);
        QVERIFY(live.window.DeleteSelected());
        QCOMPARE(live.history.ReadLines().size(), 2);
        QVERIFY(!live.history.ReadLines().contains(newest));
        QCOMPARE(live.window.Table()->model()->rowCount(), 2);
    }

    // Unreadable lines (of a later format, say) are warned of in the status line, ten at most; the window
    // keeps the size it has without them.
    void manyUnreadableLinesLeaveTheWindowsSize() {
        LiveResults plain;
        plain.Run(3);
        plain.window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&plain.window));
        LiveResults later;
        later.Run(3);
        QFile file(later.history.Path());
        QVERIFY(file.open(QIODevice::Append));
        for (int i = 0; i < 3000; ++i) file.write("{\"format\":2}\n");
        file.close();
        later.window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&later.window));
        QCOMPARE(later.window.size(), plain.window.size());
        const QStringList status = later.window.Status().split('\n');
        QCOMPARE(status.size(), 1 + 10 + 1);
        QCOMPARE(status.last(), QStringLiteral("and 2990 more."));
    }

    // Runs exported on one machine import on another, beside its own, with their machine facts.
    void exportedRunsImportElsewhere_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("json") << "runs.json";
        QTest::newRow("csv") << "runs.csv";
    }
    void exportedRunsImportElsewhere() {
        QFETCH(QString, name);
        LiveResults here;
        here.fake.processor.signature.CPUName = QStringLiteral("Here 1");
        here.Run(3);
        here.Run(4);
        here.window.Open();
        here.SelectAll();
        QTemporaryDir out;
        here.window.ExportTo(out.filePath(name));

        LiveResults there;
        there.Run(7);
        there.window.Open();
        QTimer::singleShot(50, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        there.window.ImportFrom(out.filePath(name));
        QCOMPARE(there.window.Table()->model()->rowCount(), 3);
        const QList<HistoryEntry> entries = LoadHistory(there.history).entries;
        QCOMPARE(entries.size(), 3);
        // exported in the table's order, newest first
        const QList<HistoryEntry> exported = LoadHistory(here.history).entries;
        QCOMPARE(entries[1].run, exported[1].run);
        QCOMPARE(entries[2].run, exported[0].run);
        QCOMPARE(entries[2].run.machine.processor, QStringLiteral("GenuineFake Here 1"));
        QCOMPARE(entries[0].run.machine.processor, QStringLiteral("GenuineFake Fake Processor"));
    }

    // The import says what it added, counted in words that fit; a question to delete names the run.
    void messagesSayWhatHappened() {
        LiveResults here;
        here.Run(3);
        here.Run(4);
        here.window.Open();
        here.SelectAll();
        QTemporaryDir out;
        here.window.ExportTo(out.filePath("runs.json"));
        LiveResults there;
        there.window.Open();
        QString text;
        ReadNextBox(text);
        there.window.ImportFrom(out.filePath("runs.json"));
        QCOMPARE(text, QStringLiteral("2 runs imported from runs.json."));
        ReadNextBox(text);
        there.window.ImportFrom(out.filePath("runs.json"));
        QCOMPARE(text, QStringLiteral("No run imported from runs.json: all 2 were in the history already."));
        QVERIFY(there.window.Status().startsWith("2 runs in "));

        there.window.Table()->selectRow(0);
        QTimer::singleShot(50, [&text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!there.window.DeleteSelected());
        QVERIFY2(text.startsWith("Delete one run from the history?\n\n20"), qPrintable(text));
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "test_results_window.moc"
