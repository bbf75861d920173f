#include "core/MainWindowLogic.h"
#include "core/history/ResultsHistory.h"
#include "core/history/RunRecordJson.h"
#include "fake/FakePlatform.h"
#include "fake/RecordedForm.h"
#include "gui/results/MachinesCommand.h"
#include "gui/results/QtResultsWindow.h"
#include "linux/LinuxHistoryFile.h"
#include "linux/ProgramTranslations.h"
#include "linux/StdCopyThreads.h"

#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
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
    StdCopyThreads threads;
    QtResultsWindow window{history, threads};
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

// A run of Memory and HDD Write on a machine, whose rates vary around the given ones by a repeating pattern
// of a few percent.
RunRecord MachineRun(const QString& pcName, const QString& processor, int number, double memoryRate, double writeRate) {
    static const double Noise[] = {1.00, 1.03, 0.98, 1.01, 0.97, 1.02, 0.99};
    const double noise = Noise[number % 7];
    RunRecord run;
    run.date = QDateTime(QDate(2026, 12, 17), QTime(5, 18), Qt::UTC).addSecs(60 * number);
    run.complete = true;
    run.pcName = pcName;
    run.programVersion = QStringLiteral("1.20");
    run.machine.processor = processor;
    run.tests = {{"memory", 10, 1.0 / noise, memoryRate * noise, "MByte/sec", false, 1, 0},
                 {"write", 20, 2.0 / noise, writeRate * noise, "MByte/sec", false, 1, 0}};
    return run;
}

// The verdict lines under the series charts, one text per chart.
QStringList Verdicts(const QtResultsWindow& window) {
    QCoreApplication::processEvents();  // a layout shows the widgets added to it when events are processed
    QStringList texts;
    for (QLabel* label : window.Charts()->findChildren<QLabel*>())
        if (label->isVisibleTo(window.Charts()) && label->text().contains(QStringLiteral("&#9632;")) &&
            !label->text().contains("<b>"))
            texts << label->text();
    return texts;
}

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
    // The window's texts as an English desktop reads them, plural forms included.
    void initTestCase() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        InstallTranslations(*qApp);
    }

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
        QVERIFY2(bars["HDD Write"][1] > 150 && bars["HDD Write"][1] < 250,
                 qPrintable(QString::number(bars["HDD Write"][1])));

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

    // Thirty runs of one machine and five of another: two series, a box per series and chart, and the
    // ratio of medians with its interval; the same machine against itself is within noise.
    void manyRunsCompareAsSeries() {
        QTemporaryDir dir;
        LinuxHistoryFile history(dir.filePath(QStringLiteral("results.jsonl")));
        for (int i = 0; i < 30; ++i) history.Append(RunToLine(MachineRun("desk", "Fake Processor A", i, 20000, 400)));
        for (int i = 0; i < 5; ++i)
            history.Append(RunToLine(MachineRun("lab", "Fake Processor B", 30 + i, 10000, 404)));
        StdCopyThreads threads;
        QtResultsWindow window(history, threads);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Table()->selectAll();
        QCoreApplication::processEvents();
        const QList<QChartView*> charts = window.Charts()->findChildren<QChartView*>();
        QCOMPARE(charts.size(), 2);
        for (QChartView* chart : charts) {
            QVERIFY(chart->isVisibleTo(window.Charts()));
            QCOMPARE(static_cast<QBoxPlotSeries*>(chart->chart()->series().front())->count(), 2);
        }
        const QStringList verdicts = Verdicts(window);
        QCOMPARE(verdicts.size(), 2);
        // the reference is the newest run's series: the other machine's memory is about twice as fast,
        // its disk the same within noise
        QVERIFY2(verdicts.filter("within noise").size() == 1, qPrintable(verdicts.join('\n')));
        QVERIFY2(verdicts.filter("95 % CI 19").size() == 1, qPrintable(verdicts.join('\n')));
        // the README's picture: TAVORN_SHOTS=<folder> keeps it
        if (const QString shots = qEnvironmentVariable("TAVORN_SHOTS"); !shots.isEmpty())
            QVERIFY(window.grab().save(shots + QStringLiteral("/results-series.png")));

        // stopped runs are marked and left out
        history.Append(RunToLine([] {
            RunRecord stopped = MachineRun("desk", "Fake Processor A", 40, 1, 1);
            stopped.complete = false;
            return stopped;
        }()));
        QTRY_COMPARE(window.Table()->model()->rowCount(), 36);  // the window follows the file
        window.Table()->selectAll();
        QVERIFY(window.Table()->model()->index(0, 1).data().toString().endsWith(QStringLiteral("(stopped)")));
        QVERIFY(Verdicts(window).filter("within noise").size() == 1);
    }

    void aFewRunsOfOneMachineSayHowManyMoreAreNeeded() {
        QTemporaryDir dir;
        LinuxHistoryFile history(dir.filePath(QStringLiteral("results.jsonl")));
        for (int i = 0; i < 2; ++i) history.Append(RunToLine(MachineRun("desk", "Fake Processor A", i, 20000, 400)));
        history.Append(RunToLine(MachineRun("lab", "Fake Processor B", 5, 10000, 396)));
        StdCopyThreads threads;
        QtResultsWindow window(history, threads);
        window.Open();
        window.ViewBox()->setCurrentIndex(1);
        window.Table()->selectAll();
        QCOMPARE(Verdicts(window).filter("3 more runs needed").size(), 2);  // 1 for the reference, 2 for the other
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

    // The Delete key asks as the button does.
    void deleteKeyAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("remaining");
        QTest::newRow("No") << int(QMessageBox::No) << 3;
        QTest::newRow("Yes") << int(QMessageBox::Yes) << 2;
    }
    void deleteKeyAsksFirst() {
        QFETCH(int, answer);
        QFETCH(int, remaining);
        LiveResults live;
        live.Run(3);
        live.Run(4);
        live.Run(5);
        live.window.Open();
        QVERIFY(QTest::qWaitForWindowActive(&live.window));
        live.window.Table()->selectRow(0);
        live.window.Table()->setFocus();
        AnswerNextQuestion(QMessageBox::StandardButton(answer));
        QTest::keyClick(live.window.Table(), Qt::Key_Delete);
        QCOMPARE(live.history.ReadLines().size(), remaining);
        QCOMPARE(live.window.Table()->model()->rowCount(), remaining);
    }

    // The history's machines, filterable: the machine of the selected run opens selected, and comparing a
    // machine selects exactly its runs.
    void machinesCompareTheirRuns() {
        QTemporaryDir dir;
        LinuxHistoryFile history(dir.filePath(QStringLiteral("TAVORN/results.jsonl")));
        const QList<std::pair<QString, QString>> machinesOfRuns{{"m1", "alpha"}, {"m2", "beta"}, {"m1", "alpha"}};
        for (int i = 0; i < machinesOfRuns.size(); ++i) {
            RunRecord run;
            run.date = QDateTime(QDate(2026, 12, 10 + i), QTime(9, 0), Qt::OffsetFromUTC, 0);
            run.complete = true;
            run.machineId = machinesOfRuns[i].first;
            run.host = machinesOfRuns[i].second;
            TestResult memory;
            memory.key = QStringLiteral("memory");
            memory.tenths = 5;
            memory.seconds = 0.5;
            memory.rate = 100;
            memory.unit = QStringLiteral("MByte/sec");
            run.tests = {memory};
            history.Append(RunToLine(run));
        }
        StdCopyThreads threads;
        QtResultsWindow window(history, threads);
        auto* machines = new MachinesCommand(window);
        window.AddCommand(machines);
        window.Open();
        window.SelectWhere([](const RunRecord& run) { return run.machineId == "m2"; });
        machines->click();
        QVERIFY(QTest::qWaitForWindowExposed(machines->Window()));
        QCOMPARE(machines->Table()->rowCount(), 2);
        const QModelIndexList selected = machines->Table()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(machines->Table()->item(selected[0].row(), 0)->text(), QStringLiteral("beta"));
        machines->Filter()->setText(QStringLiteral("ALPHA"));
        QCOMPARE(machines->Table()->rowCount(), 1);
        machines->Table()->selectRow(0);
        machines->CompareSelected();
        const QList<HistoryEntry> compared = window.SelectedEntries();
        QCOMPARE(compared.size(), 2);
        for (const HistoryEntry& entry : compared) QCOMPARE(entry.run.machineId, QStringLiteral("m1"));
    }

    void keysCloseTheWindow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void keysCloseTheWindow() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        LiveResults live;
        live.window.Open();
        QVERIFY(QTest::qWaitForWindowActive(&live.window));
        live.window.Table()->setFocus();
        QTest::keyClick(live.window.Table(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!live.window.isVisible());
    }

    // Tab walks from the table through every command, not from cell to cell.
    void tabReachesEveryCommand() {
        LiveResults live;
        live.Run(3);
        live.Run(4);
        live.window.Open();
        QVERIFY(QTest::qWaitForWindowActive(&live.window));
        live.SelectAll();
        live.window.Table()->setFocus();
        QSet<QWidget*> reached;
        for (int press = 0; press < 20; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        QSet<QWidget*> commands{live.window.Table()};
        for (QWidget* command : live.window.findChildren<QPushButton*>()) commands << command;
        for (QWidget* command : live.window.findChildren<QComboBox*>()) commands << command;
        for (QWidget* command : commands) QVERIFY2(reached.contains(command), command->metaObject()->className());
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
