/*
 * Gives the store tests empty stores on either engine, sample runs with known values and a plain
 * database connection beside the store. A test takes an address from FreshStore and opens it with
 * SqlRunStore, RawDatabase or both, and EngineRows makes it run once per engine. A refused address
 * or a failed connection ends the process through qFatal. The PostgreSQL half reads the server's
 * port from TAVORN_PG_PORT.
 */
#pragma once

#include "core/TestCatalog.h"
#include "core/history/RunIdentity.h"
#include "core/history/RunRecordJson.h"
#include "ports/PlatformError.h"
#include "store/SqlRunStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The two engines the stores run on. The PostgreSQL server is the one with-postgres.sh started.
enum class Engine { Sqlite, Postgresql };

// arg with two values fills both places in one pass, so a percent sign in the user name isn't
// taken for a place.
inline QString ServerUrl(const QString& user) {
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/tavorn_results?sslmode=disable")
        .arg(user, qEnvironmentVariable("TAVORN_PG_PORT"));
}

inline StoreAddress AddressOf(const QString& text) {
    const ParsedStoreAddress parsed = ParseStoreAddress(text);
    if (!parsed.address) qFatal("%s", qPrintable(parsed.error));
    return *parsed.address;
}

// A store of the engine, empty: a new SQLite file, or the server's tables dropped by their owner.
inline StoreAddress FreshStore(Engine engine, const QTemporaryDir& dir) {
    if (engine == Engine::Sqlite) {
        // SQLite creates a missing database file but not a missing directory.
        QDir().mkpath(dir.filePath(QStringLiteral("TAVORN")));
        return SqliteFile(dir.filePath(QStringLiteral("TAVORN/results.sqlite")));
    }
    {
        // Lives in a block of its own, because removeDatabase below needs each QSqlDatabase copy
        // of the connection to be gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("reset"));
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(qEnvironmentVariableIntValue("TAVORN_PG_PORT"));
        db.setDatabaseName(QStringLiteral("tavorn_results"));
        db.setUserName(QStringLiteral("tavorn_owner"));
        if (!db.open()) qFatal("the test server is not reachable: %s", qPrintable(db.lastError().text()));
        // IF EXISTS lets this work on a server that has no tables yet, and CASCADE takes along
        // what depends on them.
        QSqlQuery(db).exec(QStringLiteral(
            "DROP TABLE IF EXISTS tavorn_tags, tavorn_runs, tavorn_listing, tavorn_marks, tavorn_schema CASCADE"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reset"));
    return AddressOf(ServerUrl(QStringLiteral("tavorn_owner")));
}

// A run with its id, machine and date.
inline RunRecord SampleRun(const QString& id, const QString& machine, const QString& host, const QString& date) {
    RunRecord run;
    run.date = QDateTime::fromString(date, Qt::ISODate);
    run.complete = true;
    // In capitals, so a search by PC name differs from one by host: "ALPHA" against "alpha".
    run.pcName = host.toUpper();
    // Letters beyond ASCII, so a store that damages the encoding fails where whole runs are
    // compared.
    run.machine.processor = QStringLiteral("Ünïcode CPU ✓");
    run.tests = {TestResult{QStringLiteral("integer"), 12, 1.234, RateOf(EntryOf(TestId::Integer), 1.234),
                            QStringLiteral("KInOp/sec")}};
    run.runId = id;
    run.machineId = machine;
    run.host = host;
    return run;
}

inline QStringList IdsOf(const QList<RunRecord>& runs) {
    QStringList ids;
    for (const RunRecord& run : runs) ids.append(run.runId);
    return ids;
}
inline QStringList IdsOf(const StoredRuns& stored) { return IdsOf(stored.runs); }

inline void EngineRows() {
    QTest::addColumn<Engine>("engine");
    QTest::newRow("sqlite") << Engine::Sqlite;
    QTest::newRow("postgresql") << Engine::Postgresql;
}

// A plain connection to the store, for what the tests set up or look at behind its back.
class RawDatabase {
public:
    // The connection name is fixed, so one RawDatabase at a time: a second would replace the
    // connection of the first. SQLite needs just the database name, which is the file's path.
    RawDatabase(Engine engine, const StoreAddress& address) {
        QSqlDatabase db = QSqlDatabase::addDatabase(
            engine == Engine::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), QStringLiteral("raw"));
        db.setDatabaseName(address.database);
        db.setHostName(address.host);
        db.setPort(address.port);
        db.setUserName(address.user);
        if (!db.open()) qFatal("%s", qPrintable(db.lastError().text()));
    }
    ~RawDatabase() {
        QSqlDatabase::database(QStringLiteral("raw"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    // Gives the first column of the first row, or an invalid QVariant when the statement returns
    // no rows, as with INSERT.
    QVariant Exec(const QString& statement) const {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("raw"), false));
        if (!query.exec(statement)) qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        return query.next() ? query.value(0) : QVariant();
    }
};
