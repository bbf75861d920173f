#include "core/TestCatalog.h"
#include "core/memdisk/DiskFigure.h"
#include "gui/results/RunsTableModel.h"

#include <QFont>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int MemoryColumn = RunsTableModel::FirstTestColumn + static_cast<int>(TestId::Memory);
constexpr int WriteColumn = RunsTableModel::FirstTestColumn + static_cast<int>(TestId::DiskWrite);

// A complete run of Memory alone, on a machine named by its processor.
RunRecord MemoryRun(const QString& runId) {
    RunRecord run;
    run.date = QDateTime(QDate(2026, 12, 17), QTime(5, 18, 7), Qt::UTC);
    run.complete = true;
    run.pcName = QStringLiteral("lab-7");
    run.machine.processor = QStringLiteral("Model 9 Processor");
    run.tests = {{"memory", 12, 1.25, 800.0, "MByte/sec", false, 1, 0}};
    run.runId = runId;
    return run;
}

// A table of the runs in the order given, its records read from them by id as the store would give them.
struct Table {
    QList<RunRecord> runs;
    RunsTableModel model{[this](const QStringList& ids) {
        QList<RunRecord> read;
        for (const RunRecord& run : runs)
            if (ids.contains(run.runId)) read << run;
        return read;
    }};

    void Show(const QList<RunRecord>& shown) {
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
        QTest::addColumn<bool>("marked");        // the warning icon on the date
        QTest::addColumn<bool>("italic");

        const RunRecord plain = MemoryRun("plain");
        const int date = RunsTableModel::DateColumn;
        QTest::newRow("date") << plain << date << "2026-12-17 05:18:07"
                              << "" << false << false;
        QTest::newRow("pc name") << plain << int(RunsTableModel::PcNameColumn) << "lab-7"
                                 << "" << false << false;
        QTest::newRow("total") << plain << int(RunsTableModel::TotalColumn) << "1.2500"
                               << "" << false << false;
        QTest::newRow("test") << plain << MemoryColumn << "1.2500"
                              << "" << false << false;
        QTest::newRow("test not run") << plain << WriteColumn << ""
                                      << "" << false << false;

        RunRecord stopped = MemoryRun("stopped");
        stopped.complete = false;
        QTest::newRow("stopped") << stopped << date << "2026-12-17 05:18:07 (stopped)"
                                 << "" << false << false;

        RunRecord busy = MemoryRun("busy");
        busy.tests[0].othersCpu = 0.6;
        QTest::newRow("warning on the date") << busy << date << "2026-12-17 05:18:07"
                                             << "warning: other programs used" << true << false;
        QTest::newRow("no warning on a test") << busy << MemoryColumn << "1.2500"
                                              << "" << false << false;

        RunRecord compressed = MemoryRun("compressed");
        compressed.tests << TestResult{"write", 3, 0.3, 333.0, "MByte/sec", true, 1, 0};
        QTest::newRow("compressed figure")
            << compressed << WriteColumn << "0.3000 *" << NotADiskFigure() << false << true;
    }
    void cellsTellTheRun() {
        QFETCH(RunRecord, run);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, hintStart);
        QFETCH(bool, marked);
        QFETCH(bool, italic);
        Table table;
        table.Show({run});
        const QModelIndex cell = table.model.index(0, column);
        QCOMPARE(cell.data().toString(), text);
        const QString hint = cell.data(Qt::ToolTipRole).toString();
        QVERIFY2(hint.startsWith(hintStart.isEmpty() ? run.machine.processor : hintStart), qPrintable(hint));
        QVERIFY2(hint.contains(QStringLiteral("Model 9 Processor")), qPrintable(hint));
        QCOMPARE(!cell.data(Qt::DecorationRole).value<QIcon>().isNull(), marked);
        QCOMPARE(cell.data(Qt::FontRole).value<QFont>().italic(), italic);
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

        table.Show({MemoryRun("second"), MemoryRun("first")});
        QCOMPARE(model.index(0, RunsTableModel::ChartColumn).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(model.index(1, RunsTableModel::ChartColumn).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(model.setData(model.index(0, RunsTableModel::ChartColumn), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model.ShownInChart("second"));
        QVERIFY(!model.setData(model.index(0, RunsTableModel::DateColumn), Qt::Unchecked, Qt::CheckStateRole));
    }
};

QTEST_MAIN(RunsTableTest)
#include "test_runs_table.moc"
