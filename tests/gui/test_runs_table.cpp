/*
 * Tests the run table's model directly, with no view. A test builds run records by hand and gives
 * them to Table, whose Show passes the model only the keys; the model gets the records themselves
 * through a callback that looks them up by id. Cells, headers, sorting and chart ticks are then
 * asked for through the usual Qt model calls, and signal spies count the changes the model
 * announces. Cell cases are rows of a data function, so a new case needs a row and no new code.
 */
#include "core/TestCatalog.h"
#include "core/memdisk/DiskFigure.h"
#include "gui/results/RunsTableModel.h"

#include <QFont>
#include <QSignalSpy>
#include <QTest>

namespace {

// Test columns stand in the order of TestId, starting at FirstTestColumn, so a column is found by
// adding the enum's value.
constexpr int MemoryColumn = RunsTableModel::FirstTestColumn + static_cast<int>(TestId::Memory);
constexpr int WriteColumn = RunsTableModel::FirstTestColumn + static_cast<int>(TestId::DiskWrite);
constexpr int ScalingColumn = RunsTableModel::FirstScalingColumn;

// A complete run of Memory alone, on a machine named by its processor.
RunRecord MemoryRun(const QString& runId) {
    RunRecord run;
    run.date = QDateTime(QDate(2026, 12, 17), QTime(5, 18, 7), Qt::UTC);
    run.complete = true;
    run.pcName = QStringLiteral("lab-7");
    run.machine.processor = QStringLiteral("Model 9 Processor");
    // The fields go by position: the third is the seconds (1.25) and the fourth the rate (800.0),
    // which the cell joins as "1.2500 · 800.0". The sixth marks a compressed figure.
    run.tests = {{"memory", 12, 1.25, 800.0, "MByte/sec", false, 1, 0}};
    run.runId = runId;
    return run;
}

// A table of the runs in the order given, its records read from them by id as the store would give them.
struct Table {
    QList<RunRecord> runs;
    // The callback keeps this Table's address, so a Table has to stay where it was built. runs is
    // declared before model and therefore outlives it.
    RunsTableModel model{[this](const QStringList& ids) {
        QList<RunRecord> read;
        for (const RunRecord& run : runs)
            if (ids.contains(run.runId)) read << run;
        // The records come back in the order of runs, not of the ids asked for, and an id without
        // a record is left out.
        return read;
    }};

    void Show(const QList<RunRecord>& shown) {
        // The records are replaced before the keys are set, so a read the model makes from SetKeys
        // on finds the new ones.
        runs = shown;
        QList<RunKey> keys;
        for (const RunRecord& run : shown) keys << RunKey{run.runId, run.machineId};
        model.SetKeys(keys);
    }
};

}  // namespace

// The table reads its cells from the runs when a view asks: each cell's text, hint, mark and font.
class RunsTableTest : public QObject {
    Q_OBJECT

private slots:
    void cellsTellTheRun_data() {
        QTest::addColumn<RunRecord>("run");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hintStart");  // empty: the machine's facts
        QTest::addColumn<bool>("italic");

        const RunRecord plain = MemoryRun("plain");
        const int date = RunsTableModel::DateColumn;
        QTest::newRow("date") << plain << date << "2026-12-17 05:18:07"
                              << "" << false;
        QTest::newRow("pc name") << plain << int(RunsTableModel::PcNameColumn) << "lab-7"
                                 << "" << false;
        QTest::newRow("total") << plain << int(RunsTableModel::TotalColumn) << "1.2500"
                               << "" << false;
        QTest::newRow("test: seconds and rate") << plain << MemoryColumn << "1.2500 · 800.0"
                                                << "800.0 MByte/sec\n"
                                                << false;
        QTest::newRow("test not run") << plain << WriteColumn << ""
                                      << "" << false;

        RunRecord instant = MemoryRun("instant");
        // With 0.0 seconds there is no rate to show: the time is still written out, and a dash
        // takes the rate's place.
        instant.tests[0] = {"memory", 0, 0.0, 0.0, "MByte/sec", false, 1, 0};
        QTest::newRow("too short to time") << instant << MemoryColumn << "0.0000 · –"
                                           << "too short to time\n"
                                           << false;

        RunRecord stopped = MemoryRun("stopped");
        stopped.complete = false;
        QTest::newRow("stopped") << stopped << date << "2026-12-17 05:18:07 (stopped)"
                                 << "" << false;

        // the warnings are in the date's hint; the series' charts sum them up, no row is marked
        RunRecord busy = MemoryRun("busy");
        // A share of 0.6 for othersCpu is enough to raise the warning. It belongs to the date's
        // hint alone, as the next row checks on the same run's Memory cell.
        busy.tests[0].othersCpu = 0.6;
        QTest::newRow("warning on the date") << busy << date << "2026-12-17 05:18:07"
                                             << "warning: other programs used" << false;
        QTest::newRow("no warning on a test") << busy << MemoryColumn << "1.2500 · 800.0"
                                              << "800.0 MByte/sec\n"
                                              << false;

        RunRecord compressed = MemoryRun("compressed");
        // The true here marks the figure as compressed: the cell gets a star and italic type, and
        // the hint explains it right after the rate.
        compressed.tests << TestResult{"write", 3, 0.3, 333.0, "MByte/sec", true, 1, 0};
        QTest::newRow("compressed figure") << compressed << WriteColumn << "0.3000 · 333.0 *"
                                           << "333.0 MByte/sec\n" + NotADiskFigure() << true;

        // the all-core tests' copies: 3.84 times one copy's rate on 4 copies
        RunRecord allCores = MemoryRun("all cores");
        TestResult integerAll{"integer-all", 20, 2.0, 50000.0, "KInOp/sec", false, 1, 0};
        integerAll.scaling.copies = 4;
        integerAll.scaling.ratio = 3.84;
        allCores.tests << integerAll;
        QTest::newRow("scaling ratio") << allCores << ScalingColumn << "3.84×"
                                       << "" << false;
        // Efficiency is the ratio divided by the copies: 3.84 / 4 = 0.96, shown as 96 %. Its
        // column directly follows the ratio's.
        QTest::newRow("scaling efficiency") << allCores << ScalingColumn + 1 << "96 %"
                                            << "" << false;
        // The plain run has no "integer-all" result, so its scaling cell is blank and not a zero.
        QTest::newRow("no copies") << plain << ScalingColumn << ""
                                   << "" << false;
    }
    void cellsTellTheRun() {
        QFETCH(RunRecord, run);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, hintStart);
        QFETCH(bool, italic);
        Table table;
        table.Show({run});
        const QModelIndex cell = table.model.index(0, column);
        QCOMPARE(cell.data().toString(), text);
        const QString hint = cell.data(Qt::ToolTipRole).toString();
        // Every string starts with an empty one, so an empty hintStart is swapped for the
        // processor's name; otherwise those rows would check nothing.
        QVERIFY2(hint.startsWith(hintStart.isEmpty() ? run.machine.processor : hintStart), qPrintable(hint));
        QVERIFY2(hint.contains(QStringLiteral("Model 9 Processor")), qPrintable(hint));
        QVERIFY(cell.data(Qt::DecorationRole).isNull());
        // A cell that returns no font yields a default QFont here, which counts as not italic.
        QCOMPARE(cell.data(Qt::FontRole).value<QFont>().italic(), italic);
    }

    // A test's header names its figures' units from the catalog; the scaling columns, whose order the store
    // does not keep, never change the table's order.
    void headersNameUnitsAndOrders() {
        Table table;
        table.Show({MemoryRun("first")});
        QCOMPARE(table.model.headerData(MemoryColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Memory (s · %1)").arg(QString::fromLatin1(EntryOf(TestId::Memory).unit)));
        QCOMPARE(table.model.headerData(ScalingColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Integer (all cores) scaling"));
        // The four scaling columns are the last of the table.
        QCOMPARE(table.model.columnCount(), ScalingColumn + 4);
        // One spy watches both sorts, so the count of 1 after the second also shows that the first
        // sent nothing late.
        QSignalSpy ordered(&table.model, &RunsTableModel::OrderChanged);
        table.model.sort(ScalingColumn, Qt::AscendingOrder);
        QCOMPARE(ordered.count(), 0);
        table.model.sort(MemoryColumn, Qt::AscendingOrder);
        QCOMPARE(ordered.count(), 1);
        QCOMPARE(table.model.SortBy(), QStringLiteral("memory"));
    }

    // Unticking a run keeps it out of the chart until it is ticked again, also across a reload.
    void chartTickFollowsTheRunsId() {
        Table table;
        RunsTableModel& model = table.model;
        table.Show({MemoryRun("first"), MemoryRun("second")});
        QSignalSpy changed(&model, &RunsTableModel::ShownInChartChanged);
        const QModelIndex second = model.index(1, RunsTableModel::ChartColumn);
        QVERIFY(model.flags(second) & Qt::ItemIsUserCheckable);
        QVERIFY(model.setData(second, Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!model.ShownInChart("second"));

        // The same runs come back in reverse order. "second" is now in row 0 and must still be
        // unticked there, which a tick kept by row number would fail.
        table.Show({MemoryRun("second"), MemoryRun("first")});
        QCOMPARE(model.index(0, RunsTableModel::ChartColumn).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(model.index(1, RunsTableModel::ChartColumn).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(model.setData(model.index(0, RunsTableModel::ChartColumn), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model.ShownInChart("second"));
        // Only the chart column takes a tick; on the date column setData refuses and returns
        // false.
        QVERIFY(!model.setData(model.index(0, RunsTableModel::DateColumn), Qt::Unchecked, Qt::CheckStateRole));
    }
};

QTEST_MAIN(RunsTableTest)
#include "test_runs_table.moc"
