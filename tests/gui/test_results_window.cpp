#include "core/MainWindowLogic.h"
#include "fake/FakePlatform.h"
#include "fake/FakeRunStore.h"
#include "fake/RecordedForm.h"
#include "fake/SittingHistory.h"
#include "gui/results/MachinesCommand.h"
#include "gui/results/QtResultsWindow.h"
#include "gui/results/RunsTableModel.h"
#include "linux/LinuxOutputFile.h"
#include "qt/ProgramTranslations.h"
#include "store/SqlRunStore.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

namespace {

// A results store in a SQLite file of its own.
struct StoreFile {
    QTemporaryDir dir;
    SqlRunStore store{SqliteFile(dir.filePath(QStringLiteral("TAVORN/results.sqlite")))};

    QList<RunRecord> Runs() const { return store.List({}).runs; }
};

// Whole runs of the memory and disk routines on the fake platform, saved to a real store that a real Results
// window shows.
struct LiveResults : StoreFile {
    FakePlatform fake;
    LinuxOutputFile outputs;
    QtResultsWindow window{store, outputs};
    ProgramPorts ports = fake.Ports(fake.window, store, window);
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
    run.machineId = QStringLiteral("id-") + pcName;
    run.programVersion = QStringLiteral("1.20");
    run.machine.processor = processor;
    run.tests = {{"memory", 10, 1.0 / noise, memoryRate * noise, "MByte/sec", false, 1, 0},
                 {"write", 20, 2.0 / noise, writeRate * noise, "MByte/sec", false, 1, 0}};
    return run;
}

// Selects every run and waits for the comparison: series of one sitting wait for their machines' history.
void SelectAllRuns(QtResultsWindow& window) {
    window.Table()->selectAll();
    window.FinishStoreWork();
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

// The texts under the chart of the test: its verdicts and notes.
QString PanelText(const QtResultsWindow& window, const QString& test) {
    for (QChartView* view : window.Charts()->findChildren<QChartView*>())
        if (view->chart()->title() == test) {
            QStringList texts;
            for (QLabel* label : view->parentWidget()->findChildren<QLabel*>()) texts << label->text();
            return texts.join('\n');
        }
    return QString();
}

// Every text the charts' area shows, legends included.
QString ChartTexts(const QtResultsWindow& window) {
    QCoreApplication::processEvents();
    QStringList texts;
    for (QLabel* label : window.Charts()->findChildren<QLabel*>())
        if (label->isVisibleTo(window.Charts())) texts << label->text();
    return texts.join('\n');
}

QStringList ChartTitles(const QtResultsWindow& window) {
    QStringList titles;
    for (QChartView* view : window.Charts()->findChildren<QChartView*>())
        if (view->isVisibleTo(window.Charts())) titles << view->chart()->title();
    titles.sort();
    return titles;
}

// A window on the store, its runs all selected.
struct SelectedAll {
    LinuxOutputFile outputs;
    QtResultsWindow window;
    SelectedAll(RunStore& store, const QString& thisMachine) : window(store, outputs) {
        window.SetThisMachine(thisMachine);
        window.Open();
        window.FinishStoreWork();
        SelectAllRuns(window);
        QCoreApplication::processEvents();
    }
};

// Presses the given button of the next question box.
void AnswerNextQuestion(QMessageBox::StandardButton answer) {
    QTimer::singleShot(50, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) box->button(answer)->click();
    });
}

// Keeps the text of the next box and presses its default button (or accepts it); an import's progress
// dialog may come first.
void ReadNextBox(QString& text) {
    QTimer::singleShot(50, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return ReadNextBox(text);
        text = box->text();
        box->accept();
    });
}

}  // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT
    LinuxOutputFile outputs_;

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
        live.window.FinishStoreWork();
        QCOMPARE(live.window.windowTitle(), QStringLiteral("TAVORN Lite Results"));
        QCOMPARE(live.window.Table()->model()->rowCount(), 2);
        // newest first
        const QList<RunRecord> saved = live.Runs();
        QCOMPARE(live.window.Table()->model()->index(0, 1).data().toString(),
                 saved[1].date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));

        // any column sorts; by total, the faster run comes first
        live.window.Table()->sortByColumn(RunsTableModel::TotalColumn, Qt::AscendingOrder);
        live.window.FinishStoreWork();
        QCOMPARE(live.window.Table()->model()->index(0, 1).data().toString(),
                 saved[0].date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        live.window.Table()->sortByColumn(RunsTableModel::DateColumn, Qt::DescendingOrder);
        live.window.FinishStoreWork();

        live.SelectAll();
        QCOMPARE(live.window.ComparedRuns().size(), 2);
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
        QCOMPARE(bars["HDD Write"][0], live.window.ComparedRuns()[0].Test("write")->seconds);

        QTemporaryDir out;
        const QString png = out.filePath(QStringLiteral("chart.png"));
        QVERIFY(live.window.SaveChartTo(png));
        QVERIFY(live.window.Status().endsWith("Chart saved to " + png));
        QImage image(png);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), live.window.Charts()->size() * live.window.Charts()->devicePixelRatio());

        // hidden from the chart, still in the table and the store
        live.window.SetShownInChart(1, false);
        QCOMPARE(live.window.ComparedRuns().size(), 1);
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
        live.window.FinishStoreWork();
        QVERIFY(QTest::qWaitForWindowExposed(&live.window));
        QCOMPARE(live.window.Table()->model()->rowCount(), 1);
        live.Run(4);
        live.window.FinishStoreWork();
        QCOMPARE(live.window.Table()->model()->rowCount(), 2);
    }

    // Thirty runs of one machine and five of another: two series, a box per series and chart, and the
    // ratio of medians with its interval; the same machine against itself is within noise.
    void manyRunsCompareAsSeries() {
        StoreFile file;
        for (int i = 0; i < 30; ++i) file.store.Add({MachineRun("desk", "Fake Processor A", i, 20000, 400)});
        for (int i = 0; i < 5; ++i) file.store.Add({MachineRun("lab", "Fake Processor B", 30 + i, 10000, 404)});
        QtResultsWindow window(file.store, outputs_);
        window.Open();
        window.FinishStoreWork();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SelectAllRuns(window);
        QCoreApplication::processEvents();
        const QList<QChartView*> charts = window.Charts()->findChildren<QChartView*>();
        QCOMPARE(charts.size(), 2);
        for (QChartView* chart : charts) {
            QVERIFY(chart->isVisibleTo(window.Charts()));
            QCOMPARE(static_cast<QBoxPlotSeries*>(chart->chart()->series().front())->count(), 2);
        }
        const QStringList verdicts = Verdicts(window);
        QCOMPARE(verdicts.size(), 2);
        // the reference is the largest series: the other machine's memory is about half as fast; its disk 1 %
        // faster, which runs spread by 3 % cannot tell from none
        QVERIFY2(verdicts.filter("inconclusive (±2 %): ratio 1.0").size() == 1, qPrintable(verdicts.join('\n')));
        QVERIFY2(verdicts.filter("lab is 50.5 % slower than desk (95 % CI 4").size() == 1,
                 qPrintable(verdicts.join('\n')));
        // the README's picture: TAVORN_SHOTS=<folder> keeps it
        if (const QString shots = qEnvironmentVariable("TAVORN_SHOTS"); !shots.isEmpty())
            QVERIFY(window.grab().save(shots + QStringLiteral("/results-series.png")));

        // stopped runs are marked and left out; the window follows what another process adds to the store
        SqlRunStore another(SqliteFile(file.store.Name()));
        another.Add({[] {
            RunRecord stopped = MachineRun("desk", "Fake Processor A", 40, 1, 1);
            stopped.complete = false;
            return stopped;
        }()});
        QTRY_COMPARE(window.Table()->model()->rowCount(), 36);
        SelectAllRuns(window);
        QVERIFY(window.Table()->model()->index(0, 1).data().toString().endsWith(QStringLiteral("(stopped)")));
        QVERIFY(Verdicts(window).filter("inconclusive").size() == 1);
    }

    void aFewRunsOfOneMachineSayHowManyMoreAreNeeded() {
        StoreFile file;
        for (int i = 0; i < 2; ++i) file.store.Add({MachineRun("desk", "Fake Processor A", i, 20000, 400)});
        file.store.Add({MachineRun("lab", "Fake Processor B", 5, 10000, 396)});
        QtResultsWindow window(file.store, outputs_);
        window.Open();
        window.FinishStoreWork();
        window.ViewBox()->setCurrentIndex(1);
        SelectAllRuns(window);
        // per chart: 4 more for the other series, 3 more for the reference (the larger)
        QCOMPARE(Verdicts(window).filter("more runs needed: 4 more of lab, 3 more of desk").size(), 2);
    }

    // Two machines with 15 runs each: a box per series in every chart, each named, with its figures on hover;
    // the other machine's memory is 10 % slower.
    void equalRunCountsDrawEveryBox() {
        StoreFile file;
        for (int i = 0; i < 15; ++i) {
            file.store.Add({MachineRun("desk-a", "Fake Processor A", i, 20000, 400)});
            file.store.Add({MachineRun("desk-b", "Fake Processor B", 20 + i, 18000, 400)});
        }
        QtResultsWindow window(file.store, outputs_);
        window.Open();
        window.FinishStoreWork();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.ViewBox()->setCurrentIndex(1);
        SelectAllRuns(window);
        QCoreApplication::processEvents();
        const QList<QChartView*> charts = window.Charts()->findChildren<QChartView*>();
        QCOMPARE(charts.size(), 2);
        for (QChartView* view : charts) {
            auto* boxes = static_cast<QBoxPlotSeries*>(view->chart()->series().front());
            QCOMPARE(boxes->count(), 2);
            auto* axis = static_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).front());
            QStringList categories = axis->categories();
            categories.sort();
            QCOMPARE(categories, (QStringList{"desk-a (15)", "desk-b (15)"}));
            // both boxes are painted: each series' colours, its fill or, round a box a few pixels thin, its outline,
            // show in the chart
            const QImage image = view->grab().toImage();
            for (QBoxSet* box : boxes->boxSets()) {
                int painted = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QColor pixel = image.pixelColor(x, y);
                        for (const QColor& colour : {box->brush().color(), box->pen().color()})
                            painted += qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                                           qAbs(pixel.blue() - colour.blue()) <
                                       24;
                    }
                QVERIFY2(painted > 0, qPrintable(view->chart()->title()));
            }
            emit boxes->hovered(true, boxes->boxSets()[0]);
            QVERIFY2(QToolTip::text().contains(axis->categories()[0].section(' ', 0, 0)) &&
                         QToolTip::text().contains("n = 15") && QToolTip::text().contains("MByte/sec"),
                     qPrintable(QToolTip::text()));
        }
        const QStringList verdicts = Verdicts(window);
        QVERIFY2(verdicts.filter("desk-a is 11.1 % faster than desk-b (95 % CI").size() == 1 ||
                     verdicts.filter("desk-b is 10.0 % slower than desk-a (95 % CI").size() == 1,
                 qPrintable(verdicts.join('\n')));
        // the same disk figures, spread by 3 %: equal, but not shown to lie within ±2 %
        QVERIFY2(verdicts.filter("inconclusive (±2 %): ratio 1.000").size() == 1, qPrintable(verdicts.join('\n')));
        if (const QString shots = qEnvironmentVariable("TAVORN_SHOTS"); !shots.isEmpty())
            QVERIFY(window.grab().save(shots + QStringLiteral("/results-equal-series.png")));
    }

    // Without a choice the reference is this machine's largest series, else the largest; the Reference list
    // names series with their runs, and a choice stays through a refresh.
    void defaultReferenceIsThisMachinesLargestSeries_data() {
        QTest::addColumn<QString>("thisMachine");
        QTest::addColumn<QString>("reference");
        QTest::newRow("this machine's larger series") << "id-lab"
                                                      << "lab · Fake Processor B · 1.20 · 5 runs";
        QTest::newRow("a machine without runs") << "id-elsewhere"
                                                << "desk · Fake Processor A · 1.20 · 8 runs";
        QTest::newRow("machine unknown") << ""
                                         << "desk · Fake Processor A · 1.20 · 8 runs";
    }
    void defaultReferenceIsThisMachinesLargestSeries() {
        QFETCH(QString, thisMachine);
        QFETCH(QString, reference);
        StoreFile file;
        for (int i = 0; i < 8; ++i) file.store.Add({MachineRun("desk", "Fake Processor A", i, 20000, 400)});
        for (int i = 0; i < 5; ++i) file.store.Add({MachineRun("lab", "Fake Processor B", 10 + i, 10000, 400)});
        for (int i = 0; i < 2; ++i) {
            RunRecord newer = MachineRun("lab", "Fake Processor B", 20 + i, 10000, 400);
            newer.programVersion = QStringLiteral("1.21");
            file.store.Add({newer});
        }
        SelectedAll all(file.store, thisMachine);
        QtResultsWindow& window = all.window;
        QCOMPARE(window.ReferenceBox()->count(), 3);
        QCOMPARE(window.ReferenceBox()->currentText(), reference);
        const QString name = reference.section(' ', 0, 0);
        QVERIFY2(Verdicts(window).filter(QStringLiteral("than %1 (").arg(name)).size() == 2 ||
                     Verdicts(window).filter("more runs needed").size() == 2,
                 qPrintable(Verdicts(window).join('\n')));

        const int other = window.ReferenceBox()->findText("lab · Fake Processor B · 1.21 · 2 runs");
        QVERIFY(other >= 0);
        window.ReferenceBox()->setCurrentIndex(other);
        emit window.ReferenceBox()->activated(other);
        QTest::keyClick(&window, Qt::Key_F5);
        window.FinishStoreWork();
        QCOMPARE(window.ReferenceBox()->currentText(), QStringLiteral("lab · Fake Processor B · 1.21 · 2 runs"));
    }

    // The newest sittings alone would call lab-b slower; its earlier sittings in the store, read on the worker,
    // widen the verdict as the command line widens it.
    void aMachinesHistoryWidensOneSitting() {
        StoreFile file;
        file.store.Add(SittingHistory());
        QtResultsWindow window(file.store, outputs_);
        window.SetThisMachine(QStringLiteral("lab-a"));
        window.Open();
        window.FinishStoreWork();
        // the newest first: the two sittings of 2026-12-10
        window.Table()->selectionModel()->select(
            QItemSelection(window.Table()->model()->index(0, 0), window.Table()->model()->index(9, 0)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        window.FinishStoreWork();
        const QString memory = PanelText(window, QStringLiteral("Memory"));
        QVERIFY2(memory.contains(QStringLiteral("inconclusive (±2 %): ratio 0.920")), qPrintable(memory));
        QVERIFY2(
            memory.contains(QStringLiteral("one session of lab-b: the interval allows for the spread between 5 earlier "
                                           "sessions of its machine")),
            qPrintable(memory));
    }

    // Among a handful of runs, the reference is this machine's newest run, whatever runs are newer.
    void defaultReferenceRunIsThisMachines() {
        StoreFile file;
        file.store.Add({MachineRun("desk", "Fake Processor A", 0, 20000, 400),
                        MachineRun("lab", "Fake Processor B", 7, 10000, 400)});
        SelectedAll all(file.store, "id-desk");
        QCOMPARE(all.window.ReferenceBox()->count(), 2);
        QVERIFY2(all.window.ReferenceBox()->currentText().endsWith(" desk"),
                 qPrintable(all.window.ReferenceBox()->currentText()));
        QMap<QString, QList<qreal>> bars;
        for (QChartView* view : all.window.Charts()->findChildren<QChartView*>())
            for (QAbstractSeries* series : view->chart()->series())
                for (QBarSet* set : static_cast<QBarSeries*>(series)->barSets())
                    bars[view->chart()->title()] << set->at(0);
        QCOMPARE(bars["Memory"], (QList<qreal>{50, 100}));  // the newer lab's first
    }

    // Only the tests some series ran have charts; the series that did not run one are named once under it; a
    // run too short to time is counted with its series and said to be left out of the rates.
    void chartsSayWhatIsMissing() {
        StoreFile file;
        for (int i = 0; i < 6; ++i) {
            RunRecord desk = MachineRun("desk", "Fake Processor A", i, 20000, 400);
            if (i == 3) desk.tests[1] = {"write", 0, 0.0, 0.0, "MByte/sec", false, 1, 0};
            file.store.Add({desk});
            for (const QString lab : {"lab", "lap"}) {
                RunRecord other = MachineRun(lab, "Fake Processor B", 10 + i, 10000, 400);
                other.tests.removeLast();
                file.store.Add({other});
            }
        }
        SelectedAll all(file.store, "id-desk");
        QtResultsWindow& window = all.window;
        QCOMPARE(ChartTitles(window), (QStringList{"HDD Write", "Memory"}));
        const QString write = PanelText(window, "HDD Write");
        QCOMPARE(write.count("did not run this test"), 1);
        QVERIFY2(write.contains(QRegularExpression("(lab, lap|lap, lab) did not run this test")), qPrintable(write));
        QVERIFY2(write.contains("too short to time (0.0 s), left out of the rates: desk 1 of 6 runs"),
                 qPrintable(write));
        QVERIFY(!PanelText(window, "Memory").contains("did not run"));
        for (QChartView* view : window.Charts()->findChildren<QChartView*>()) {
            if (view->chart()->title() != "HDD Write") continue;
            auto* boxes = static_cast<QBoxPlotSeries*>(view->chart()->series().front());
            auto* axis = static_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).front());
            const int desk = static_cast<int>(axis->categories().indexOf("desk (6)"));
            QVERIFY2(desk >= 0, qPrintable(axis->categories().join(", ")));
            emit boxes->hovered(true, boxes->boxSets()[desk]);
            QVERIFY2(QToolTip::text().contains("n = 5") && QToolTip::text().contains("1 too short to time, left out"),
                     qPrintable(QToolTip::text()));
            QCOMPARE(view->chart()->axes(Qt::Vertical).front()->titleText(),
                     QStringLiteral("% (") + QString::fromLatin1(EntryOf(TestId::DiskWrite).unit) + ")");
        }
    }

    // Each machine's warnings are summed up once, in series and in runs alike: how many of its runs each
    // concerned, the virtual machine named once.
    void warningsAreSummedUpPerSeries_data() {
        QTest::addColumn<int>("view");
        QTest::newRow("series") << 1;
        QTest::newRow("runs") << 2;
    }
    void warningsAreSummedUpPerSeries() {
        QFETCH(int, view);
        StoreFile file;
        for (int i = 0; i < 6; ++i) {
            RunRecord busy = MachineRun("desk", "Fake Processor A", i, 20000, 400);
            busy.tests[0].othersCpu = 0.6;
            busy.conditions.virtualMachine = QStringLiteral("kvm");
            if (i < 2) busy.conditions.power = QStringLiteral("battery");
            file.store.Add({busy, MachineRun("lab", "Fake Processor B", 10 + i, 10000, 400)});
        }
        QtResultsWindow window(file.store, outputs_);
        window.ViewBox()->setCurrentIndex(view);
        window.Open();
        window.FinishStoreWork();
        SelectAllRuns(window);
        const QString texts = ChartTexts(window);
        QVERIFY2(
            texts.contains("desk: 6 of 6 runs: other programs busy, virtual machine (kvm); 2 of 6 runs: on battery"),
            qPrintable(texts));
        QCOMPARE(texts.count("virtual machine"), 1);
        QVERIFY2(!texts.contains("lab:"), qPrintable(texts));
    }

    // Runs tagged with two kernels over the same machines group by the tag into two series, compared as such;
    // the grouping stays through a refresh.
    void groupingByTagGivesTwoSeries() {
        StoreFile file;
        int number = 0;
        for (const QString machine : {"desk", "lab"})
            for (const auto& [kernel, rate] : {std::pair{"A", 20000}, std::pair{"B", 18000}})
                for (int i = 0; i < (machine == QLatin1String("desk") && kernel == QLatin1String("A") ? 7 : 6); ++i) {
                    RunRecord run = MachineRun(machine, "Fake Processor", number++, rate, 400);
                    run.tags.insert(QStringLiteral("kernel"), QString::fromLatin1(kernel));
                    file.store.Add({run});
                }
        SelectedAll all(file.store, "id-desk");
        QtResultsWindow& window = all.window;
        QCOMPARE(window.ReferenceBox()->count(), 2);  // by machine
        QCOMPARE(window.GroupBox()->count(), 2);
        QCOMPARE(window.GroupBox()->itemText(1), QStringLiteral("Tag kernel"));
        window.GroupBox()->setCurrentIndex(1);
        QStringList references;
        for (int i = 0; i < window.ReferenceBox()->count(); ++i) references << window.ReferenceBox()->itemText(i);
        references.sort();
        QCOMPARE(references, (QStringList{"kernel=A · desk + lab · 13 runs", "kernel=B · desk + lab · 12 runs"}));
        QCOMPARE(window.ReferenceBox()->currentText(), QStringLiteral("kernel=A · desk + lab · 13 runs"));
        // each kernel's series spans two machines, whose sessions differ: two sessions leave the verdict open
        QVERIFY2(Verdicts(window).filter(QRegularExpression("inconclusive \\(±2 %\\): ratio 0\\.9")).size() == 1,
                 qPrintable(Verdicts(window).join('\n')));
        QTest::keyClick(&window, Qt::Key_F5);
        window.FinishStoreWork();
        QCOMPARE(window.GroupBox()->currentText(), QStringLiteral("Tag kernel"));
        QCOMPARE(window.ReferenceBox()->count(), 2);
    }

    // Under an all-core test's chart, how its copies scaled: per series their median ratio, efficiency and
    // range, per run its own.
    void allCoreChartsSayHowCopiesScaled_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("series") << 1
                                << QStringList{"scaling 3.84× (efficiency 96 %), runs from 3.80× to 3.88×",
                                               "scaling 7.20× (efficiency 90 %), runs from 7.20× to 7.20×"};
        QTest::newRow("runs") << 2
                              << QStringList{"scaling 3.80× (efficiency 95 %)", "scaling 3.88× (efficiency 97 %)",
                                             "scaling 7.20× (efficiency 90 %)"};
    }
    void allCoreChartsSayHowCopiesScaled() {
        QFETCH(int, view);
        QFETCH(QStringList, lines);
        StoreFile file;
        for (int i = 0; i < 3; ++i)
            for (const auto& [machine, copies, ratio] :
                 {std::tuple{"desk", 4, 3.80 + 0.04 * i}, std::tuple{"lab", 8, 7.2}}) {
                RunRecord run = MachineRun(machine, "Fake Processor", 7 * i, 20000, 400);
                TestResult all{"integer-all", 20, 2.0, 10000.0 * ratio, "KInOp/sec", false, 1, 0};
                all.scaling.copies = copies;
                all.scaling.ratio = ratio;
                run.tests << all;
                file.store.Add({run});
            }
        QtResultsWindow window(file.store, outputs_);
        window.ViewBox()->setCurrentIndex(view);
        window.Open();
        window.FinishStoreWork();
        SelectAllRuns(window);
        QCoreApplication::processEvents();
        const QString panel = PanelText(window, "Integer (all cores)");
        for (const QString& line : lines) QVERIFY2(panel.contains(line), qPrintable(panel));
        QVERIFY(!PanelText(window, "Memory").contains("scaling"));
    }

    // A box without spread keeps an outline that stands out from a dark chart.
    void flatBoxesShowOnADarkPalette() {
        const QPalette light = QGuiApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Window, QColor(45, 45, 45));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::WindowText, Qt::white);
        QGuiApplication::setPalette(dark);
        StoreFile file;
        for (int i = 0; i < 5; ++i)  // a week's pattern apart: the same figures every time
            file.store.Add({MachineRun("desk", "Fake Processor A", 7 * i, 20000, 400),
                            MachineRun("lab", "Fake Processor B", 7 * i + 70, 10000, 400)});
        SelectedAll all(file.store, "id-desk");
        all.window.ViewBox()->setCurrentIndex(1);
        all.window.FinishStoreWork();
        QVERIFY(QTest::qWaitForWindowExposed(&all.window));
        QCoreApplication::processEvents();
        if (const QString shots = qEnvironmentVariable("TAVORN_SHOTS"); !shots.isEmpty())
            QVERIFY(all.window.grab().save(shots + QStringLiteral("/results-dark-flat.png")));
        const QList<QChartView*> views = all.window.Charts()->findChildren<QChartView*>();
        QCOMPARE(views.size(), 2);
        for (QChartView* view : views) {
            auto* boxes = static_cast<QBoxPlotSeries*>(view->chart()->series().front());
            const QImage image = view->grab().toImage();
            for (QBoxSet* box : boxes->boxSets()) {
                QCOMPARE(box->at(QBoxSet::LowerQuartile), box->at(QBoxSet::UpperQuartile));
                const QColor outline = box->pen().color();
                QVERIFY2(outline.lightness() - dark.color(QPalette::Base).lightness() > 80, qPrintable(outline.name()));
                // drawn between pixel rows, the line blends into the background a little
                int painted = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QColor pixel = image.pixelColor(x, y);
                        painted += std::abs(pixel.red() - outline.red()) + std::abs(pixel.green() - outline.green()) +
                                       std::abs(pixel.blue() - outline.blue()) <
                                   60;
                    }
                QVERIFY2(painted > 10, qPrintable(view->chart()->title()));
            }
        }
        QGuiApplication::setPalette(light);
    }

    // F5 reads the store again: a store that tells no file to watch shows the runs added since.
    void refreshReadsTheStore() {
        EventLog log;
        FakeRunStore store(log);
        QtResultsWindow window(store, outputs_);
        window.Open();
        window.FinishStoreWork();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        store.Add({MachineRun("desk", "Fake Processor A", 0, 20000, 400)});
        QCOMPARE(window.Table()->model()->rowCount(), 0);
        QTest::keyClick(&window, Qt::Key_F5);
        window.FinishStoreWork();
        QCOMPARE(window.Table()->model()->rowCount(), 1);
    }

    void deleteAsksFirst() {
        LiveResults live;
        live.Run(3);
        live.Run(4);
        live.Run(5);
        live.window.Open();
        live.window.FinishStoreWork();
        live.window.Table()->selectRow(0);
        AnswerNextQuestion(QMessageBox::No);
        QVERIFY(!live.window.DeleteSelected());
        QCOMPARE(live.Runs().size(), 3);
        const RunRecord newest = live.Runs()[2];
        AnswerNextQuestion(QMessageBox::Yes);
        QVERIFY(live.window.DeleteSelected());
        live.window.FinishStoreWork();
        QCOMPARE(live.Runs().size(), 2);
        QVERIFY(!live.Runs().contains(newest));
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
        live.window.FinishStoreWork();
        QVERIFY(QTest::qWaitForWindowActive(&live.window));
        live.window.Table()->selectRow(0);
        live.window.Table()->setFocus();
        AnswerNextQuestion(QMessageBox::StandardButton(answer));
        QTest::keyClick(live.window.Table(), Qt::Key_Delete);
        live.window.FinishStoreWork();
        QCOMPARE(live.Runs().size(), remaining);
        QCOMPARE(live.window.Table()->model()->rowCount(), remaining);
    }

    // The store's machines, filterable: the machine of the selected run opens selected, and comparing a
    // machine selects exactly its runs.
    void machinesCompareTheirRuns() {
        StoreFile file;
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
            file.store.Add({run});
        }
        QtResultsWindow window(file.store, outputs_);
        auto* machines = new MachinesCommand(window);
        window.AddCommand(machines);
        window.Open();
        window.FinishStoreWork();
        window.SelectMachines({QStringLiteral("m2")});
        machines->click();
        QVERIFY(QTest::qWaitForWindowExposed(machines->Window()));
        window.FinishStoreWork();
        QCOMPARE(machines->Table()->rowCount(), 2);
        const QModelIndexList selected = machines->Table()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(machines->Table()->item(selected[0].row(), 0)->text(), QStringLiteral("beta"));
        machines->Filter()->setText(QStringLiteral("ALPHA"));
        QCOMPARE(machines->Table()->rowCount(), 1);
        machines->Table()->selectRow(0);
        machines->CompareSelected();
        const QList<RunRecord> compared = window.SelectedRuns();
        QCOMPARE(compared.size(), 2);
        for (const RunRecord& run : compared) QCOMPARE(run.machineId, QStringLiteral("m1"));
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
        live.window.FinishStoreWork();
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
        live.window.FinishStoreWork();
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

    // Unreadable runs (of a later format, say) among those the table read are warned of in the status line,
    // ten at most; the window keeps the size it has without them.
    void manyUnreadableRunsLeaveTheWindowsSize() {
        LiveResults plain;
        plain.Run(3);
        plain.window.Open();
        plain.window.FinishStoreWork();
        QVERIFY(QTest::qWaitForWindowExposed(&plain.window));
        LiveResults later;
        later.Run(3);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("later"));
            db.setDatabaseName(later.store.Name());
            QVERIFY(db.open());
            QSqlQuery insert(db);
            insert.prepare(
                QStringLiteral("INSERT INTO tavorn_runs (run_id, machine_id, host, date_utc, processor, "
                               "pc_name, record) VALUES (?, '', '', '2026', '', '', '{\"format\":9}')"));
            QSqlQuery listing(db);
            listing.prepare(
                QStringLiteral("INSERT INTO tavorn_listing (run_id, machine_id, host, pc_name, processor, "
                               "program_version, date_utc, complete, test_count, total) "
                               "VALUES (?, '', '', '', '', '', '2026', 1, 0, 0)"));
            for (int i = 0; i < 3000; ++i) {
                insert.bindValue(0, QStringLiteral("later-%1").arg(i));
                QVERIFY(insert.exec());
                listing.bindValue(0, QStringLiteral("later-%1").arg(i));
                QVERIFY(listing.exec());
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("later"));
        later.window.Open();
        later.window.FinishStoreWork();
        QVERIFY(QTest::qWaitForWindowExposed(&later.window));
        QCOMPARE(later.window.size(), plain.window.size());
        QTRY_VERIFY(later.window.Status().contains('\n'));
        const QStringList status = later.window.Status().split('\n');
        QCOMPARE(status.first(), QStringLiteral("3001 runs in %1").arg(later.store.Name()));
        QCOMPARE(status.size(), 1 + 10 + 1);
        QVERIFY2(status.last().startsWith("and ") && status.last().endsWith(" more."), qPrintable(status.last()));
    }

    // Runs exported on one machine import on another, beside its own, with their machine facts.
    void exportedRunsImportElsewhere_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("json") << "runs.json";
        QTest::newRow("csv") << "runs.csv";
        QTest::newRow("web page") << "runs.html";
    }
    void exportedRunsImportElsewhere() {
        QFETCH(QString, name);
        LiveResults here;
        here.fake.processor.signature.CPUName = QStringLiteral("Here 1");
        here.Run(3);
        here.Run(4);
        here.window.Open();
        here.window.FinishStoreWork();
        here.SelectAll();
        QTemporaryDir out;
        here.window.ExportTo(out.filePath(name));
        QVERIFY(here.window.Status().endsWith("2 runs exported to " + out.filePath(name)));

        LiveResults there;
        there.fake.system.localNow = there.fake.system.localNow.addDays(-1);  // its own run is the oldest
        there.Run(7);
        there.window.Open();
        there.window.FinishStoreWork();
        QString text;
        ReadNextBox(text);
        there.window.ImportFrom(out.filePath(name));
        there.window.FinishStoreWork();
        QCOMPARE(text, QStringLiteral("%1: 2 runs added.").arg(name));
        QCOMPARE(there.window.Table()->model()->rowCount(), 3);
        const QList<RunRecord> runs = there.Runs();
        QCOMPARE(runs.size(), 3);
        const QList<RunRecord> exported = here.Runs();
        QCOMPARE(runs[1], exported[0]);  // oldest first in the store, as in the other
        QCOMPARE(runs[2], exported[1]);
        QCOMPARE(runs[2].machine.processor, QStringLiteral("GenuineFake Here 1"));
        QCOMPARE(runs[0].machine.processor, QStringLiteral("GenuineFake Fake Processor"));
    }

    // A link where a file is saved is replaced by the file; the file it pointed to is left as it was.
    void savedFilesReplaceALink_data() {
        QTest::addColumn<bool>("chart");
        QTest::newRow("export") << false;
        QTest::newRow("chart") << true;
    }
    void savedFilesReplaceALink() {
        QFETCH(bool, chart);
        LiveResults live;
        live.Run(3);
        live.Run(4);
        live.window.Open();
        live.window.FinishStoreWork();
        live.SelectAll();
        QTemporaryDir out, elsewhere;
        const QString victim = elsewhere.filePath("victim");
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("victim\n") == 7);
        file.close();
        const QString path = out.filePath(chart ? "chart.png" : "runs.json");
        QVERIFY(QFile::link(victim, path));
        if (chart)
            QVERIFY(live.window.SaveChartTo(path));
        else
            live.window.ExportTo(path);
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(QFileInfo(path).size() > 7);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("victim\n"));
    }

    // The import says what it added, counted in words that fit; a question to delete names the run.
    void messagesSayWhatHappened() {
        LiveResults here;
        here.Run(3);
        here.Run(4);
        here.window.Open();
        here.window.FinishStoreWork();
        here.SelectAll();
        QTemporaryDir out;
        here.window.ExportTo(out.filePath("runs.json"));
        LiveResults there;
        there.window.Open();
        there.window.FinishStoreWork();
        QString text;
        ReadNextBox(text);
        there.window.ImportFrom(out.filePath("runs.json"));
        QCOMPARE(text, QStringLiteral("runs.json: 2 runs added."));
        ReadNextBox(text);
        there.window.ImportFrom(out.filePath("runs.json"));
        QCOMPARE(text, QStringLiteral("runs.json: 2 already stored."));
        there.window.FinishStoreWork();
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
