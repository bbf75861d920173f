#include "StoreFixture.h"

#include "gui/results/ImportProgress.h"
#include "gui/results/QtResultsWindow.h"
#include "gui/results/RunsTableModel.h"
#include "linux/LinuxOutputFile.h"
#include "wiring/ChosenStore.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

// The Results window over the local store shows the runs another program (the command line) adds while
// it is open: SQLite commits them into its write-ahead log, not into the store's own file.
class StoreWindowTest : public QObject {
    Q_OBJECT
    LinuxOutputFile outputs_;

    // A history of `count` runs a line, in the folder.
    static QString HistoryFile(const QTemporaryDir& dir, int count) {
        QByteArray lines;
        for (int i = 0; i < count; ++i)
            lines += RunToLine(SampleRun(QStringLiteral("run-%1").arg(i), QStringLiteral("m1aaaa"),
                                         QStringLiteral("alpha"), QStringLiteral("2026-01-01T10:00:00Z"))) +
                     '\n';
        QFile file(dir.filePath(QStringLiteral("runs.jsonl")));
        if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size()) qFatal("cannot write the runs");
        return file.fileName();
    }

private slots:
    void showsRunsAddedElsewhere() {
        QTemporaryDir dir;
        const StoreAddress address = FreshStore(Engine::Sqlite, dir);
        SqlRunStore store(address);
        store.Add({SampleRun(QStringLiteral("run-a"), QStringLiteral("m1aaaa"), QStringLiteral("alpha"),
                             QStringLiteral("2026-01-01T10:00:00Z"))});
        QtResultsWindow window(store, outputs_);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FinishStoreWork();
        QCOMPARE(window.Table()->model()->rowCount(), 1);
        SqlRunStore other(address);
        other.Add({SampleRun(QStringLiteral("run-b"), QStringLiteral("m2bbbb"), QStringLiteral("beta"),
                             QStringLiteral("2026-01-02T10:00:00Z"))});
        QTRY_COMPARE_WITH_TIMEOUT(window.Table()->model()->rowCount(), 2, 10'000);
    }

    // An import stores on a worker: while another process holds the store, the window's thread goes on with its
    // events, and after the bounded wait the import says the store was busy and that nothing was added.
    void importGivesUpOnABusyStoreWhileTheWindowAnswers() {
        QTemporaryDir dir;
        const StoreAddress address = FreshStore(Engine::Sqlite, dir);
        SqlRunStore store(address);
        store.List({});
        const QString path = HistoryFile(dir, 3);
        RawDatabase raw(Engine::Sqlite, address);
        raw.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
        tick.start(100);
        const ImportOutcome outcome = ImportWithProgress(nullptr, store, path);
        raw.Exec(QStringLiteral("ROLLBACK"));
        QVERIFY2(outcome.error.contains("the store is busy"), qPrintable(outcome.error));
        QCOMPARE(outcome.added.added, 0);
        QVERIFY2(ticks > 10, qPrintable(QString::number(ticks)));
        QVERIFY(store.List({}).runs.isEmpty());
    }

    // Cancel stops the import after the transaction in hand; what it says it added is what the store holds.
    void cancelStopsAnImportAndCountsWhatItStored() {
        QTemporaryDir dir;
        const StoreAddress address = FreshStore(Engine::Sqlite, dir);
        SqlRunStore store(address);
        const QString path = HistoryFile(dir, 20'000);
        QTimer::singleShot(0, this, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QProgressDialog*>(widget)) dialog->findChild<QPushButton*>()->click();
        });
        const ImportOutcome outcome = ImportWithProgress(nullptr, store, path);
        QVERIFY(outcome.cancelled);
        QVERIFY(outcome.error.isEmpty());
        QVERIFY2(outcome.added.added < 20'000, qPrintable(QString::number(outcome.added.added)));
        QCOMPARE(store.List({}).runs.size(), outcome.added.added);
    }

    // Another store chosen while the window is open: the window shows its runs, and the next run goes to it.
    void showsTheStoreChosenNow() {
        QTemporaryDir firstDir;
        QTemporaryDir secondDir;
        const StoreAddress firstAddress = FreshStore(Engine::Sqlite, firstDir);
        const StoreAddress secondAddress = FreshStore(Engine::Sqlite, secondDir);
        SqlRunStore first(firstAddress);
        SqlRunStore second(secondAddress);
        first.Add({SampleRun(QStringLiteral("run-a"), QStringLiteral("m1aaaa"), QStringLiteral("alpha"),
                             QStringLiteral("2026-01-01T10:00:00Z"))});
        second.Add({SampleRun(QStringLiteral("run-b"), QStringLiteral("m2bbbb"), QStringLiteral("beta"),
                              QStringLiteral("2026-01-02T10:00:00Z")),
                    SampleRun(QStringLiteral("run-c"), QStringLiteral("m2bbbb"), QStringLiteral("beta"),
                              QStringLiteral("2026-01-03T10:00:00Z"))});
        ChosenStore chosen(firstAddress);
        QtResultsWindow window(chosen, outputs_);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FinishStoreWork();
        QCOMPARE(window.Table()->model()->rowCount(), 1);

        window.FinishStoreWork();
        chosen.Choose(secondAddress);
        window.Reload();
        window.FinishStoreWork();
        QCOMPARE(window.Table()->model()->rowCount(), 2);
        QVERIFY2(window.Status().contains(second.Name()), qPrintable(window.Status()));
        chosen.Add({SampleRun(QStringLiteral("run-d"), QStringLiteral("m2bbbb"), QStringLiteral("beta"),
                              QStringLiteral("2026-01-04T10:00:00Z"))});
        QCOMPARE(IdsOf(second.List({})), (QStringList{"run-b", "run-c", "run-d"}));
        QCOMPARE(IdsOf(first.List({})), QStringList{"run-a"});
    }

    // A store of many runs: every row shows its own run wherever the table is scrolled or however sorted,
    // and a machine's runs are selected among them.
    void manyRunsShowTheRightRows() {
        QTemporaryDir dir;
        SqlRunStore store(FreshStore(Engine::Sqlite, dir));
        QList<RunRecord> runs;
        constexpr int Count = 3000;
        for (int i = 0; i < Count; ++i)
            runs << SampleRun(
                QStringLiteral("run-%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("m%1").arg(i % 7),
                QStringLiteral("host-%1").arg(i % 7),
                QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(60LL * i).toString(Qt::ISODate));
        store.Add(runs);
        QtResultsWindow window(store, outputs_);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FinishStoreWork();
        QAbstractItemModel* model = window.Table()->model();
        QVERIFY2(model->rowCount() == Count, qPrintable(window.Status()));
        const auto dateAt = [model](int row) {
            return model->index(row, RunsTableModel::DateColumn).data().toString();
        };
        const auto dateOf = [&runs](int i) { return runs[i].date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
        for (int row : {0, 1, 99, 100, 1777, Count - 1}) QCOMPARE(dateAt(row), dateOf(Count - 1 - row));
        window.Table()->scrollToBottom();
        QCoreApplication::processEvents();
        QCOMPARE(model->index(Count - 1, RunsTableModel::HostColumn).data().toString(), QStringLiteral("host-0"));

        window.Table()->sortByColumn(RunsTableModel::HostColumn, Qt::AscendingOrder);
        window.FinishStoreWork();
        QCOMPARE(model->rowCount(), Count);
        QCOMPARE(model->index(0, RunsTableModel::HostColumn).data().toString(), QStringLiteral("host-0"));
        QCOMPARE(dateAt(0), dateOf(0));  // ties in date order
        QCOMPARE(model->index(Count - 1, RunsTableModel::HostColumn).data().toString(), QStringLiteral("host-6"));
        QCOMPARE(dateAt(Count - 1), dateOf(Count - 5));  // host-6's newest run

        window.SelectMachines({QStringLiteral("m3")});
        const QList<RunRecord> selected = window.SelectedRuns();
        QCOMPARE(selected.size(), std::count_if(runs.begin(), runs.end(), [](const RunRecord& run) {
                     return run.machineId == QStringLiteral("m3");
                 }));
        for (const RunRecord& run : selected) QCOMPARE(run.host, QStringLiteral("host-3"));
    }
};

QTEST_MAIN(StoreWindowTest)
#include "test_store_window.moc"
