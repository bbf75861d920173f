#include "StoreFixture.h"

#include "gui/results/QtResultsWindow.h"
#include "wiring/ChosenStore.h"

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
        QtResultsWindow window(store);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.Table()->model()->rowCount(), 1);
        SqlRunStore other(address);
        other.Add({SampleRun(QStringLiteral("run-b"), QStringLiteral("m2bbbb"), QStringLiteral("beta"),
                             QStringLiteral("2026-01-02T10:00:00Z"))});
        QTRY_COMPARE_WITH_TIMEOUT(window.Table()->model()->rowCount(), 2, 10'000);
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
        QtResultsWindow window(chosen);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.Table()->model()->rowCount(), 1);

        chosen.Choose(secondAddress);
        window.Reload();
        QCOMPARE(window.Table()->model()->rowCount(), 2);
        QVERIFY2(window.Status().contains(second.Name()), qPrintable(window.Status()));
        chosen.Add({SampleRun(QStringLiteral("run-d"), QStringLiteral("m2bbbb"), QStringLiteral("beta"),
                              QStringLiteral("2026-01-04T10:00:00Z"))});
        QCOMPARE(IdsOf(second.List({})), (QStringList{"run-b", "run-c", "run-d"}));
        QCOMPARE(IdsOf(first.List({})), QStringList{"run-a"});
    }
};

QTEST_MAIN(StoreWindowTest)
#include "test_store_window.moc"
