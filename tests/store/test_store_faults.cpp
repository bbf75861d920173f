/*
 * Drives a SendingStore placed in front of a PostgreSQL store and a local SQLite one, and makes
 * the server fail by stopping it, by a wrong password or by a missing right. The tests share one
 * server, so each calls PendingFile() first to get fresh tables and an empty pending file, and one
 * that stops the server starts it again before it can return. Each then compares what the server
 * and the pending file hold.
 */
#include "StoreFixture.h"

#include "core/history/SendingStore.h"
#include "store/SetAsideFile.h"

#include <QProcess>

// A server store reached through local pending runs: a run is never lost and never stored twice, and a
// refusal names the store without showing a password.
class StoreFaultsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Built from dir_, so it must stay declared after it: members are initialised in order of
    // declaration.
    SetAsideFile aside_{dir_.filePath(QStringLiteral("set-aside.jsonl"))};
    const RunRecord a_ = SampleRun(QStringLiteral("run-a"), QStringLiteral("m1"), QStringLiteral("alpha"),
                                   QStringLiteral("2026-01-01T10:00:00Z"));
    const RunRecord b_ = SampleRun(QStringLiteral("run-b"), QStringLiteral("m1"), QStringLiteral("alpha"),
                                   QStringLiteral("2026-01-02T10:00:00Z"));
    const RunRecord c_ = SampleRun(QStringLiteral("run-c"), QStringLiteral("m1"), QStringLiteral("alpha"),
                                   QStringLiteral("2026-01-03T10:00:00Z"));

    // A failed QCOMPARE here returns from this helper only; the calling test runs on, though it is
    // already marked as failed.
    static void Server(const char* command) {
        QCOMPARE(QProcess::execute(qEnvironmentVariable("TAVORN_PG_CTL"), {QString::fromLatin1(command)}), 0);
    }
    // The tables made by their owner, then a pending file of its own for the test.
    StoreAddress PendingFile() {
        SqlRunStore(FreshStore(Engine::Postgresql, dir_)).List({});
        // The data tag keeps the rows of one test apart, and is empty for a test without rows. It
        // lands after the extension, as in "pending-refusalKeepsTheRunLocally.sqlitewrong
        // password".
        const QString path =
            dir_.filePath(QStringLiteral("pending-%1.sqlite").arg(QString::fromLatin1(QTest::currentTestFunction())) +
                          QString::fromLatin1(QTest::currentDataTag()));
        QFile::remove(path);
        return SqliteFile(path);
    }

private slots:
    void serverStoppedMidRunGetsTheRunNextTime() {
        SqlRunStore server(AddressOf(ServerUrl(QStringLiteral("tavorn_writer"))));
        SqlRunStore pending(PendingFile());
        SendingStore sending(server, pending, aside_);
        QCOMPARE(sending.Add({a_}).added, 1);
        Server("stop");
        try {
            sending.Add({b_});
            // QFAIL returns from the test, so the server has to be started before it or the tests
            // that follow would find it stopped.
            Server("start");
            QFAIL("a run was taken by a stopped server");
        } catch (const PlatformError& error) {
            // Started ahead of the checks for the same reason: a failed check returns at once.
            Server("start");
            QVERIFY2(error.Text().contains(server.Name()), qPrintable(error.Text()));
            QVERIFY2(error.Text().contains(pending.Name()), qPrintable(error.Text()));
        }
        QCOMPARE(IdsOf(pending.List({})), QStringList{"run-b"});
        // Two are added by a call given one run: the pending run-b goes along with run-c.
        QCOMPARE(sending.Add({c_}).added, 2);
        QCOMPARE(IdsOf(server.List({})), (QStringList{"run-a", "run-b", "run-c"}));
        QVERIFY(pending.List({}).runs.isEmpty());
    }

    // A listing sends a run kept while the server was away once it is back; while it is away, the listing
    // fails naming it and the run stays pending.
    void pendingRunShowsOnceTheServerIsBack() {
        SqlRunStore server(AddressOf(ServerUrl(QStringLiteral("tavorn_writer"))));
        SqlRunStore pending(PendingFile());
        SendingStore sending(server, pending, aside_);
        Server("stop");
        QVERIFY_THROWS_EXCEPTION(PlatformError, sending.Add({a_}));
        try {
            sending.List({});
            Server("start");
            QFAIL("a stopped server was read");
        } catch (const PlatformError& error) {
            Server("start");
            QVERIFY2(error.Text().contains(server.Name()), qPrintable(error.Text()));
        }
        QCOMPARE(IdsOf(pending.List({})), QStringList{"run-a"});
        // The listing itself empties the outbox: run-a is sent first and so is already among the
        // runs read back.
        QCOMPARE(sending.List({}).runs, QList<RunRecord>{a_});
        QVERIFY(pending.List({}).runs.isEmpty());
    }

    // A run the server took before its local copy could be removed is sent again and stored once.
    void sentRunRetriedStoredOnce() {
        SqlRunStore server(AddressOf(ServerUrl(QStringLiteral("tavorn_writer"))));
        SqlRunStore pending(PendingFile());
        // Both stores are filled directly, past SendingStore, to reproduce a send cut off between
        // the server's insert and the local removal.
        server.Add({a_});
        pending.Add({a_});
        SendingStore sending(server, pending, aside_);
        // Nothing is added because the server already holds run-a, yet the local copy must still
        // go.
        QCOMPARE(sending.SendPending().added, 0);
        QCOMPARE(server.List({}).runs, QList<RunRecord>{a_});
        QVERIFY(pending.List({}).runs.isEmpty());
    }

    void refusalKeepsTheRunLocally_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong password") << "tavorn_writer"
                                        << "not-the-password-4711"
                                        << "password authentication failed";
        // This user gets as far as the insert and fails there, whereas the row above fails on
        // connecting.
        QTest::newRow("no insert right") << "tavorn_reader" << QString() << "permission denied";
    }
    void refusalKeepsTheRunLocally() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        SqlRunStore pending(PendingFile());
        SqlRunStore server(AddressOf(ServerUrl(user)), password);
        SendingStore sending(server, pending, aside_);
        try {
            sending.Add({a_});
            QFAIL("the server took the run");
        } catch (const PlatformError& error) {
            QVERIFY2(error.Text().contains(ServerUrl(user)), qPrintable(error.Text()));
            QVERIFY2(error.Text().contains(reason), qPrintable(error.Text()));
            // Every string contains the empty one, so without the first condition the row with no
            // password would fail.
            QVERIFY(password.isEmpty() || !error.Text().contains(password));
        }
        // Whole records are compared, so a run kept under its id but with altered content fails
        // too.
        QCOMPARE(pending.List({}).runs, QList<RunRecord>{a_});
    }
};

QTEST_GUILESS_MAIN(StoreFaultsTest)
#include "test_store_faults.moc"
