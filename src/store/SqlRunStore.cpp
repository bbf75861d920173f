#include "store/SqlRunStore.h"

#include "core/history/RecordText.h"
#include "core/history/RunIdentity.h"
#include "core/history/RunRecordJson.h"
#include "core/stats/Quantiles.h"
#include "ports/PlatformError.h"
#include "store/SqlSchema.h"
#include "store/SqlWarnings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <optional>

namespace {

int connections = 0;

// The connections a thread other than a store's own made, removed when that thread ends; numbered by thread,
// since a thread's system id comes back for a later thread.
std::atomic<quint64> threads{0};
struct ThreadConnections {
    const quint64 number = ++threads;
    QStringList names;
    ThreadConnections() = default;
    ThreadConnections(const ThreadConnections&) = delete;
    ThreadConnections& operator=(const ThreadConnections&) = delete;
    ~ThreadConnections() {
        for (const QString& name : names) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
};
thread_local ThreadConnections threadConnections;

const QString Columns = QStringLiteral("run_id, machine_id, host, date_utc, processor, pc_name, record");

// An empty text, never NULL: Qt binds a null QString as NULL, which the columns refuse and comparisons miss.
QString Text(const QString& text) { return text.isNull() ? QString(QLatin1String("")) : text; }

// A run's row: the record serialised once, here, and the columns searched by. A run without ids (read
// from a history of before them) gets them derived from its line.
QVariantList RowOf(const RunRecord& run) {
    const QByteArray line = RunToLine(run);
    const RunRecord identified = WithDerivedIds(run, line);
    return {Text(identified.runId),
            Text(identified.machineId),
            Text(run.host),
            UtcText(run.date),
            Text(run.machine.processor),
            Text(run.pcName),
            Text(QString::fromUtf8(line))};
}

// The record of a row (run id, machine id, record), parsed once; the row's ids hold for a record written
// without them.
std::optional<RunRecord> RunOf(const QSqlQuery& row) {
    std::optional<RunRecord> run = RunFromLine(row.value(2).toString().toUtf8());
    if (!run) return std::nullopt;
    run->runId = row.value(0).toString();
    run->machineId = row.value(1).toString();
    return run;
}

// A row the server refused for what it holds (its data, not the connection or the rights): the run at that
// place is left out and the others are stored without it.
struct RefusedRow {
    qsizetype index;
    QString reason;
};

// SQLSTATE classes of a statement's data: data exceptions (22), constraints (23), limits such as an index
// row too long (54). Any other failure is the store's, and no run is blamed for it.
bool RefusesTheRow(const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    return state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23")) ||
           state.startsWith(QLatin1String("54"));
}

// A silent server (one that accepts and never answers) costs this long per connection, not minutes; a
// statement waits at most StatementSeconds for a lock or the server. A URL's own connect_timeout wins.
constexpr int ConnectSeconds = 5;
constexpr int StatementSeconds = 30;
// Other processes write to the same SQLite file: their transactions are waited for rather than failed, but not so
// long that a store held by a stuck process freezes an import.
constexpr int BusySeconds = 10;

// SQLite's "database is locked" and "database table is locked": the wait for another writer ran out.
bool Busy(const QSqlError& error) {
    return error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6");
}

// A file beside the store that SQLite would open after it: this program never makes one a link, so a link there
// was planted, and the store is not opened through it.
QString PlantedLink(const QString& database) {
    for (const char* side : {"-wal", "-shm", "-journal"})
        if (QFileInfo(database + QLatin1String(side)).isSymLink()) return database + QLatin1String(side);
    return QString();
}

// A store this user may not write to (a read-only file or folder) is opened to be read: without a log beside
// it, as the unchanging file it is then, since SQLite could not make its shared-memory file there.
void ChooseOpening(QSqlDatabase& db, const QString& database) {
    QStringList options{QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusySeconds * 1000)};
    db.setDatabaseName(database);
    const QFileInfo file(database);
    if (!file.exists() || (file.isWritable() && QFileInfo(file.absolutePath()).isWritable())) {
        db.setConnectOptions(options.join(QLatin1Char(';')));
        return;
    }
    options << QStringLiteral("QSQLITE_OPEN_READONLY");
    if (!QFileInfo::exists(database + QLatin1String("-wal"))) {
        options << QStringLiteral("QSQLITE_OPEN_URI");
        db.setDatabaseName(QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?immutable=1"));
    }
    db.setConnectOptions(options.join(QLatin1Char(';')));
}

QString ServerOptions(const StoreAddress& address) {
    QStringList options = address.options.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (!QUrlQuery(QUrl(address.text)).hasQueryItem(QStringLiteral("connect_timeout"))) {
        options.removeIf([](const QString& option) { return option.startsWith(QStringLiteral("connect_timeout=")); });
        options.append(QStringLiteral("connect_timeout=%1").arg(ConnectSeconds));
    }
    return options.join(QLatin1Char(';'));
}

// Qt's drivers are plugins of their own packages, which the library scan of a package cannot see.
QString DriverMissing(const StoreAddress& address) {
    return address.IsServer()
               ? QCoreApplication::translate("SqlRunStore",
                                             "Qt's PostgreSQL driver is missing: install the package libqt6sql6-psql")
               : QCoreApplication::translate("SqlRunStore",
                                             "Qt's SQLite driver is missing: install the package libqt6sql6-sqlite");
}

// Runs labelled with every one of the tags: one indexed lookup per tag.
QString TagsCondition(const RunTags& tags) {
    return QStringLiteral(
               " AND l.run_id IN (SELECT run_id FROM tavorn_tags WHERE name = CAST(? AS TEXT) AND value = "
               "CAST(? AS TEXT))")
        .repeated(tags.size());
}

QVariantList TagValues(const RunTags& tags) {
    QVariantList values;
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) values << tag.key() << tag.value();
    return values;
}

QString ListingColumns() {
    QStringList columns{"run_id",          "machine_id", "host",     "pc_name",    "processor",
                        "program_version", "date_utc",   "complete", "test_count", "total"};
    for (const QString& test : ListedTests()) columns << SecondsColumn(test) << RateColumn(test);
    return columns.join(QStringLiteral(", "));
}

// A run's narrow row in tavorn_listing, its ids as its record's row has them; a test it did not run is NULL.
QVariantList ListingOf(const RunRecord& run, const QVariantList& row) {
    QVariantList values{row[0],
                        row[1],
                        row[2],
                        row[5],
                        row[4],
                        Text(run.programVersion),
                        row[3],
                        run.complete ? 1 : 0,
                        static_cast<int>(run.tests.size()),
                        run.TotalSeconds()};
    for (const QString& key : ListedTests()) {
        const TestResult* test = run.Test(key);
        values << (test ? QVariant(test->seconds) : QVariant(QMetaType(QMetaType::Double)))
               << (test ? QVariant(test->rate) : QVariant(QMetaType(QMetaType::Double)));
    }
    return values;
}

QString Placeholders(qsizetype count) {
    QStringList marks(count, QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

// The column a table sorts by, and whether it is a test's (runs without the test go last either way).
std::pair<QString, bool> SortColumn(const QString& sortBy) {
    static const QHash<QString, QString> named{
        {"host", "host"}, {"pcName", "pc_name"}, {"processor", "processor"}, {"total", "total"}, {"date", "date_utc"}};
    if (named.contains(sortBy)) return {named.value(sortBy), false};
    if (ListedTests().contains(sortBy)) return {SecondsColumn(sortBy), true};
    return {QStringLiteral("date_utc"), false};
}

}  // namespace

SqlRunStore::SqlRunStore(StoreAddress address, QString password)
    : address_(std::move(address)),
      password_(std::move(password)),
      connection_(QStringLiteral("tavorn-store-%1").arg(++connections)),
      owner_(QThread::currentThread()) {
    KeepSqlWarningsOut();
    AddConnection(connection_);
}

// A connection of this store's, made in the thread that will use it: a driver serves only its own thread.
void SqlRunStore::AddConnection(const QString& name) const {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(address_.IsServer() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(address_.database);
    if (address_.IsServer()) {
        db.setHostName(address_.host);
        db.setPort(address_.port);
        db.setUserName(address_.user);
        db.setPassword(password_);
        db.setConnectOptions(ServerOptions(address_));
    }
}

SqlRunStore::~SqlRunStore() {
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

void SqlRunStore::Fail(const QString& text, int code) const {
    QSqlDatabase::database(ThreadConnection(), false).close();  // connect anew next time: the server may be back
    throw PlatformError(code, QStringLiteral("%1: %2").arg(address_.text, text.trimmed()));
}

// SQLite's "database disk image is malformed" (11) and "file is not a database" (26) say the file is damaged.
void SqlRunStore::Fail(const QSqlError& error) const {
    if (!address_.IsServer() && Busy(error))
        Fail(QCoreApplication::translate("SqlRunStore",
                                         "the store is busy: another program has held it for writing for %1 s, and "
                                         "nothing more was stored; try again once it is done")
                 .arg(BusySeconds),
             EBUSY);
    const bool damaged = !address_.IsServer() && (error.nativeErrorCode() == QLatin1String("11") ||
                                                  error.nativeErrorCode() == QLatin1String("26"));
    Fail(error.text(), damaged ? EBADMSG : EIO);
}

QSqlQuery SqlRunStore::Run(const QString& statement, const QVariantList& values) const {
    QSqlQuery query(QSqlDatabase::database(ThreadConnection(), false));
    query.setForwardOnly(true);
    // Statements without values (fixed text: transactions, the schema) run as they are: PostgreSQL
    // cannot prepare BEGIN or COMMIT.
    if (values.isEmpty()) {
        if (!query.exec(statement)) Fail(query.lastError());
        return query;
    }
    if (!query.prepare(statement)) Fail(query.lastError());
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    if (!query.exec()) Fail(query.lastError());
    return query;
}

void SqlRunStore::Begin() const {
    // IMMEDIATE takes SQLite's write lock at once, so a transaction never has to upgrade (and fail) later.
    Run(address_.IsServer() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
}

template <typename Work>
auto SqlRunStore::InTransaction(Work work) const {
    Database();
    Begin();
    try {
        auto result = work();
        Run(QStringLiteral("COMMIT"));
        return result;
    } catch (...) {
        QSqlQuery(QSqlDatabase::database(ThreadConnection(), false)).exec(QStringLiteral("ROLLBACK"));
        QSqlDatabase::database(ThreadConnection(), false).close();
        throw;
    }
}

// A connection serves only the thread that made it: another thread (the command line's second signal
// still adds the finished tests, the Results window lists on a worker) gets one of its own.
QString SqlRunStore::ThreadConnection() const {
    if (QThread::currentThread() == owner_) return connection_;
    QString name = connection_ + QStringLiteral("-thread-%1").arg(threadConnections.number);
    if (!threadConnections.names.contains(name)) {
        AddConnection(name);
        threadConnections.names.append(name);
    }
    return name;
}

QSqlDatabase SqlRunStore::Database() const {
    QSqlDatabase db = QSqlDatabase::database(ThreadConnection(), false);
    if (db.isOpen()) return db;
    if (!db.isValid()) Fail(DriverMissing(address_));
    if (!address_.IsServer()) OpenSqlite(db);
    if (!db.open()) Fail(db.lastError());
    if (address_.IsServer()) {
        Run(QStringLiteral("SET statement_timeout = %1").arg(StatementSeconds * 1000));
    } else {
        if (!db.connectOptions().contains(QLatin1String("QSQLITE_OPEN_READONLY"))) {
            Run(QStringLiteral("PRAGMA journal_mode=WAL"));
            Run(QStringLiteral("PRAGMA synchronous=FULL"));
        }
        Run(QStringLiteral("PRAGMA foreign_keys=ON"));  // a run's labels go with it
    }
    Migrate();
    return db;
}

// The folder made, a planted link refused, and the file opened to write or, where this user may not, to read.
void SqlRunStore::OpenSqlite(QSqlDatabase& db) const {
    if (!QDir().mkpath(QFileInfo(address_.database).absolutePath()))
        Fail(QStringLiteral("the folder cannot be created"));
    if (const QString link = PlantedLink(address_.database); !link.isEmpty())
        Fail(QCoreApplication::translate("SqlRunStore",
                                         "%1 is a planted link: this program never makes one beside its store, and "
                                         "does not open the store through it; remove it")
                 .arg(link),
             EPERM);
    ChooseOpening(db, address_.database);
}

int SqlRunStore::StoredVersion() const {
    QSqlQuery query(QSqlDatabase::database(ThreadConnection(), false));
    if (!query.exec(QStringLiteral("SELECT version FROM tavorn_schema")) || !query.next()) return -1;
    return query.value(0).toInt();
}

// A store of a newer version is refused before any statement that needs rights, so that a writer meeting
// it during a rolling upgrade is told to update rather than refused a table. Only a store below this
// program's version is written to, by its owner: a user who may only add runs never needs the right to
// create tables, and is told to wait for the owner when a server's store is older or empty.
void SqlRunStore::Migrate() const {
    const int stored = StoredVersion();
    if (stored == SchemaVersion()) return;
    if (stored > SchemaVersion()) FailNewer(stored);
    int found = stored;
    try {
        found = Upgrade();
    } catch (const PlatformError& error) {
        if (!address_.IsServer()) throw;
        Fail(QCoreApplication::translate("SqlRunStore",
                                         "the store's tables are missing or older than this version of TAVORN Lite, "
                                         "and this user may not change them: its owner lists the store once first "
                                         "(%1)")
                 .arg(error.Text()));
    }
    if (found > SchemaVersion()) FailNewer(found);
}

// Under a lock, so that processes starting at once migrate the store once; returns the version it found
// there, and leaves a store that became newer meanwhile alone.
int SqlRunStore::Upgrade() const {
    Begin();
    try {
        if (address_.IsServer()) Run(QStringLiteral("SELECT pg_advisory_xact_lock(7462019)"));
        Run(QStringLiteral("CREATE TABLE IF NOT EXISTS tavorn_schema (version INTEGER NOT NULL)"));
        int version = StoredVersion();
        if (version < 0) {
            Run(QStringLiteral("INSERT INTO tavorn_schema (version) VALUES (0)"));
            version = 0;
        }
        if (version > SchemaVersion()) {
            Run(QStringLiteral("ROLLBACK"));
            return version;
        }
        for (int step = version; step < SchemaVersion(); ++step)
            for (const QString& statement : SchemaSteps()[step]) Run(statement);
        if (version < ListingVersion) FillListing();
        Run(QStringLiteral("UPDATE tavorn_schema SET version = ?"), {SchemaVersion()});
        Run(QStringLiteral("COMMIT"));
        return version;
    } catch (...) {
        QSqlQuery(QSqlDatabase::database(ThreadConnection(), false)).exec(QStringLiteral("ROLLBACK"));
        QSqlDatabase::database(ThreadConnection(), false).close();
        throw;
    }
}

void SqlRunStore::FailNewer(int version) const {
    Fail(QCoreApplication::translate("SqlRunStore",
                                     "the store (schema %1) was made by a newer version of TAVORN Lite: update this "
                                     "machine")
             .arg(version));
}

AddedRuns SqlRunStore::Insert(const QList<RunRecord>& runs) const {
    QSqlQuery query(QSqlDatabase::database(ThreadConnection(), false));
    if (!query.prepare(QStringLiteral("INSERT INTO tavorn_runs (%1) VALUES (?, ?, ?, ?, ?, ?, ?) "
                                      "ON CONFLICT (run_id) DO NOTHING")
                           .arg(Columns)))
        Fail(query.lastError().text());
    QSqlQuery listing = ListingInsert();
    AddedRuns result;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const QVariantList values = RowOf(runs[i]);
        for (int v = 0; v < values.size(); ++v) query.bindValue(v, values[v]);
        if (!query.exec()) {
            if (address_.IsServer() && RefusesTheRow(query.lastError())) {
                const RefusedRow refused{i, query.lastError().databaseText().trimmed()};
                // before the statement is freed, which an aborted transaction would refuse with a warning
                QSqlQuery(QSqlDatabase::database(ThreadConnection(), false)).exec(QStringLiteral("ROLLBACK"));
                throw refused;
            }
            Fail(query.lastError());
        }
        if (query.numRowsAffected() > 0) {
            ++result.added;
            InsertTags(values.front().toString(), runs[i].tags);
            InsertListing(listing, ListingOf(runs[i], values));
            continue;
        }
        ++(StoredAlike(values[0].toString(), values[6].toString()) ? result.alreadyStored : result.storedDifferent);
    }
    return result;
}

// Whether the run stored under the id holds the record given, ids aside.
bool SqlRunStore::StoredAlike(const QString& runId, const QString& record) const {
    QSqlQuery stored = Run(QStringLiteral("SELECT record FROM tavorn_runs WHERE run_id = ?"), {runId});
    return stored.next() && RunFromLine(stored.value(0).toString().toUtf8()) == RunFromLine(record.toUtf8());
}

// Runs whose text no member needs never reach a statement. A run the server refuses is taken out and the
// others are stored again without it, in a new transaction: one run never holds back the rest.
std::optional<AddedRuns> SqlRunStore::Store(const QList<RunRecord>& runs, const std::function<bool()>& first) {
    AddedRuns result;
    QList<RunRecord> storable;
    for (const RunRecord& run : runs) {
        const QString fault = RecordTextFault(run);
        if (fault.isEmpty())
            storable.append(run);
        else
            result.refused.append({run, fault});
    }
    for (;;) {
        try {
            const std::optional<AddedRuns> stored = InTransaction([&]() -> std::optional<AddedRuns> {
                if (!first()) return std::nullopt;
                return Insert(storable);
            });
            if (!stored) return std::nullopt;
            return result += *stored;
        } catch (const RefusedRow& row) {
            result.refused.append({storable.takeAt(row.index), row.reason});
        }
    }
}

// A run's labels as rows of their own, so that a selection by label is an indexed lookup.
void SqlRunStore::InsertTags(const QString& runId, const RunTags& tags) const {
    for (auto tag = tags.begin(); tag != tags.end(); ++tag)
        Run(QStringLiteral("INSERT INTO tavorn_tags (run_id, name, value) VALUES (?, ?, ?)"),
            {runId, tag.key(), tag.value()});
}

AddedRuns SqlRunStore::Add(const QList<RunRecord>& runs) {
    return *Store(runs, [] { return true; });
}

QSqlQuery SqlRunStore::ListingInsert() const {
    QSqlQuery query(QSqlDatabase::database(ThreadConnection(), false));
    if (!query.prepare(QStringLiteral("INSERT INTO tavorn_listing (%1) VALUES (%2)")
                           .arg(ListingColumns(), Placeholders(ListingColumns().count(QLatin1Char(',')) + 1))))
        Fail(query.lastError().text());
    return query;
}

void SqlRunStore::InsertListing(QSqlQuery& query, const QVariantList& values) const {
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    if (!query.exec()) Fail(query.lastError().text());
}

// A store that had runs before the listing existed gets their listing rows once, from their records.
void SqlRunStore::FillListing() const {
    QSqlQuery rows = Run(QStringLiteral("SELECT %1 FROM tavorn_runs").arg(Columns));
    QList<QVariantList> listings;
    while (rows.next()) {
        QVariantList row;
        for (int i = 0; i < 7; ++i) row << rows.value(i);
        if (const std::optional<RunRecord> run = RunFromLine(row[6].toString().toUtf8()))
            listings << ListingOf(*run, row);
    }
    QSqlQuery listing = ListingInsert();
    for (const QVariantList& values : listings) InsertListing(listing, values);
}

int SqlRunStore::AddOnce(const QString& key, const QList<RunRecord>& runs) {
    const std::optional<AddedRuns> stored = Store(runs, [&] {
        return Run(QStringLiteral("INSERT INTO tavorn_marks (mark) VALUES (?) ON CONFLICT (mark) DO NOTHING"), {key})
                   .numRowsAffected() > 0;
    });
    return stored ? stored->added : -1;
}

bool SqlRunStore::Marked(const QString& key) const {
    Database();
    QSqlQuery query = Run(QStringLiteral("SELECT 1 FROM tavorn_marks WHERE mark = ?"), {key});
    return query.next();
}

// Selected as the query says, on indexed columns of tavorn_listing ("l"): a machine's id start is first
// resolved against the stored ids, so that no row is compared by a part of its column.
SqlStatement SqlRunStore::Filter(const RunQuery& query) const {
    SqlStatement filter{QStringLiteral("1 = 1"), {}};
    if (!query.machine.isEmpty()) {
        QStringList ids;
        QSqlQuery machines = Run(QStringLiteral("SELECT DISTINCT machine_id FROM tavorn_listing"));
        while (machines.next())
            if (machines.value(0).toString().startsWith(query.machine)) ids << machines.value(0).toString();
        filter.text +=
            QStringLiteral(" AND (l.host = ? OR l.pc_name = ?%1)")
                .arg(ids.isEmpty() ? QString()
                                   : QStringLiteral(" OR l.machine_id IN (%1)").arg(Placeholders(ids.size())));
        filter.values << query.machine << query.machine;
        for (const QString& id : ids) filter.values << id;
    }
    if (!query.sinceUtc.isEmpty()) {
        filter.text += QStringLiteral(" AND l.date_utc >= ?");
        filter.values << query.sinceUtc;
    }
    if (!query.untilUtc.isEmpty()) {
        filter.text += QStringLiteral(" AND l.date_utc < ?");
        filter.values << query.untilUtc;
    }
    filter.text += TagsCondition(query.tags);
    filter.values += TagValues(query.tags);
    if (!query.runIds.isEmpty()) {
        filter.text += QStringLiteral(" AND l.run_id IN (%1)").arg(Placeholders(query.runIds.size()));
        for (const QString& id : query.runIds) filter.values << id;
    }
    if (!query.machineIds.isEmpty()) {
        filter.text += QStringLiteral(" AND l.machine_id IN (%1)").arg(Placeholders(query.machineIds.size()));
        for (const QString& id : query.machineIds) filter.values << id;
    }
    if (query.last > 0) {
        filter.text = QStringLiteral(
                          "l.run_id IN (SELECT l.run_id FROM tavorn_listing l WHERE %1 "
                          "ORDER BY l.date_utc DESC, l.run_id DESC LIMIT ?)")
                          .arg(filter.text);
        filter.values << query.last;
    }
    return filter;
}

// Oldest first, a chunk at a time after the last run handed over, so that neither engine holds more than a
// chunk of records at once. Runs asked for by id go a chunk of ids at a time, each found by its key.
void SqlRunStore::Stream(const RunQuery& query, int chunk, const std::function<void(StoredRuns&&)>& take) const {
    Database();
    if (!query.runIds.isEmpty()) {
        for (qsizetype first = 0; first < query.runIds.size(); first += chunk) {
            RunQuery part = query;
            part.runIds = query.runIds.mid(first, chunk);
            QVariantList last;
            StoredRuns stored = Read(Filter(part), QStringLiteral("1 = 1"), {}, last);
            std::sort(stored.runs.begin(), stored.runs.end(), [](const RunRecord& a, const RunRecord& b) {
                return std::pair(a.date.toUTC(), a.runId) < std::pair(b.date.toUTC(), b.runId);
            });
            if (!stored.runs.isEmpty() || !stored.warnings.isEmpty()) take(std::move(stored));
        }
        return;
    }
    const SqlStatement filter = Filter(query);
    QVariantList after{Text({}), Text({})};  // before every run
    for (;;) {
        StoredRuns stored = Read(filter,
                                 QStringLiteral("(l.date_utc, l.run_id) > (CAST(? AS TEXT), CAST(? AS TEXT)) "
                                                "ORDER BY l.date_utc, l.run_id LIMIT ?"),
                                 after + QVariantList{chunk}, after);
        const qsizetype read = stored.runs.size() + stored.warnings.size();
        if (read > 0) take(std::move(stored));
        if (read < chunk) return;
    }
}

// The runs the filter selects and the rest of the statement narrows and orders (with its own values), each
// record parsed; `last` becomes the last row's date and run id, where the next chunk starts.
StoredRuns SqlRunStore::Read(const SqlStatement& filter, const QString& rest, const QVariantList& values,
                             QVariantList& last) const {
    QSqlQuery rows = Run(QStringLiteral("SELECT l.run_id, l.machine_id, r.record, l.date_utc FROM tavorn_listing l "
                                        "JOIN tavorn_runs r ON r.run_id = l.run_id WHERE (%1) AND %2")
                             .arg(filter.text, rest),
                         filter.values + values);
    StoredRuns stored;
    while (rows.next()) {
        last = {rows.value(3), rows.value(0)};
        if (std::optional<RunRecord> run = RunOf(rows))
            stored.runs.append(std::move(*run));
        else
            stored.warnings.append(QStringLiteral("%1: run %2 is not a readable run and was skipped.")
                                       .arg(Name(), rows.value(0).toString()));
    }
    return stored;
}

// A test's column in two parts, the runs with the test in its order and then those without it, so that each
// is read in the order of its index and no engine sorts a hundred thousand rows.
QList<RunKey> SqlRunStore::Keys(const RunQuery& query) const {
    Database();
    const SqlStatement filter = Filter(query);
    const auto [column, isTest] = SortColumn(query.sortBy);
    const QString direction = query.descending ? QStringLiteral(" DESC") : QString();
    const QString dates = QStringLiteral("l.date_utc%1, l.run_id%1").arg(direction);
    const QString order =
        column == QLatin1String("date_utc") ? dates : QStringLiteral("l.%1%2, ").arg(column, direction) + dates;
    QList<RunKey> keys;
    const auto read = [&](const QString& condition, const QString& by) {
        QSqlQuery rows = Run(QStringLiteral("SELECT l.run_id, l.machine_id FROM tavorn_listing l WHERE (%1)%2 "
                                            "ORDER BY %3")
                                 .arg(filter.text, condition, by),
                             filter.values);
        while (rows.next()) keys.append(RunKey{rows.value(0).toString(), rows.value(1).toString()});
    };
    if (!isTest) {
        read(QString(), order);
        return keys;
    }
    read(QStringLiteral(" AND l.%1 IS NOT NULL").arg(column), order);
    read(QStringLiteral(" AND l.%1 IS NULL").arg(column), dates);
    return keys;
}

// The latest records' facts in one statement; the runs, host names and medians from one pass over the narrow
// listing, whose figures are far fewer to hand over than the records (window functions ran a sort per test).
QList<MachineSummary> SqlRunStore::Machines() const {
    Database();
    QHash<QString, MachineSummary> machines;
    QHash<QString, std::vector<std::vector<double>>> rates;  // per machine, per listed test
    QStringList columns;
    for (const QString& test : ListedTests()) columns << RateColumn(test);
    QSqlQuery rows =
        Run(QStringLiteral("SELECT machine_id, host, %1 FROM tavorn_listing").arg(columns.join(QStringLiteral(", "))));
    while (rows.next()) {
        const QString id = rows.value(0).toString();
        MachineSummary& machine = machines[id];
        if (machine.runs++ == 0) {
            machine.machineId = id;
            machine.derivedId = IsDerivedMachineId(id);
            rates[id] = std::vector<std::vector<double>>(static_cast<std::size_t>(ListedTests().size()));
        }
        const QString host = rows.value(1).toString();
        if (!host.isEmpty() && !machine.hosts.contains(host)) machine.hosts << host;
        std::vector<std::vector<double>>& figures = rates[id];
        for (std::size_t test = 0; test < figures.size(); ++test)
            if (const QVariant rate = rows.value(2 + static_cast<int>(test)); !rate.isNull())
                figures[test].push_back(rate.toDouble());
    }
    QSqlQuery latest =
        Run(QStringLiteral("SELECT l.run_id, l.machine_id, r.record FROM tavorn_listing l JOIN tavorn_runs r ON "
                           "r.run_id = l.run_id WHERE (l.machine_id, l.date_utc) IN "
                           "(SELECT machine_id, MAX(date_utc) FROM tavorn_listing GROUP BY machine_id)"));
    while (latest.next())
        if (const std::optional<RunRecord> run = RunOf(latest)) TakeLatestFacts(machines[run->machineId], *run);
    for (MachineSummary& machine : machines) {
        machine.hosts.sort();
        const std::vector<std::vector<double>>& figures = rates[machine.machineId];
        for (std::size_t test = 0; test < figures.size(); ++test)
            if (!figures[test].empty())
                machine.medians.append(TestMedian{ListedTests()[static_cast<qsizetype>(test)], Median(figures[test]),
                                                  static_cast<int>(figures[test].size())});
    }
    return NewestFirst(machines.values());
}

int SqlRunStore::Remove(const QStringList& runIds) {
    return InTransaction([&] {
        int removed = 0;
        for (const QString& id : runIds) {
            Run(QStringLiteral("DELETE FROM tavorn_listing WHERE run_id = ?"), {id});
            removed += Run(QStringLiteral("DELETE FROM tavorn_runs WHERE run_id = ?"), {id}).numRowsAffected();
        }
        return removed;
    });
}
