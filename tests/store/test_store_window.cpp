#include "StoreFixture.h"

#include "core/history/StoreHistoryFile.h"
#include "gui/results/QtResultsWindow.h"
#include "linux/StdCopyThreads.h"

#include <QAbstractItemModel>
#include <QTableView>

// The Results window over the local store shows the runs another program (the command line) adds while
// it is open: SQLite commits them into its write-ahead log, not into the store's own file.
class StoreWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsRunsAddedElsewhere() {
        QTemporaryDir dir;
        const StoreAddress address = FreshStore(Engine::Sqlite, dir);
        SqlRunStore store(address);
        store.Add({SampleRun(QStringLiteral("run-a"), QStringLiteral("m1aaaa"), QStringLiteral("alpha"),
                             QStringLiteral("2026-01-01T10:00:00Z"))});
        StoreHistoryFile history(store);
        StdCopyThreads threads;
        QtResultsWindow window(history, threads);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.Table()->model()->rowCount(), 1);
        SqlRunStore other(address);
        other.Add({SampleRun(QStringLiteral("run-b"), QStringLiteral("m2bbbb"), QStringLiteral("beta"),
                             QStringLiteral("2026-01-02T10:00:00Z"))});
        QTRY_COMPARE_WITH_TIMEOUT(window.Table()->model()->rowCount(), 2, 10'000);
    }
};

QTEST_MAIN(StoreWindowTest)
#include "test_store_window.moc"
