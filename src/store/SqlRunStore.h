#pragma once

#include "core/history/RunStore.h"
#include "store/StoreAddress.h"

#include <QVariantList>

#include <cerrno>
#include <functional>
#include <optional>

class QThread;

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// A statement's text (or part of one) and the values bound to it in order.
struct SqlStatement {
    QString text;
    QVariantList values;
};

// A results store in SQLite (WAL, a busy wait instead of a failure while another process writes) or on a
// PostgreSQL server, through Qt SQL. It connects on first use and migrates the schema then; after a
// failure it connects again on the next call, so a server that comes back is used again. A SQLite file that
// is damaged or no database at all fails with EBADMSG.
class SqlRunStore : public RunStore {
public:
    // The password, when given, is kept in memory only; without one, libpq's own sources apply.
    explicit SqlRunStore(StoreAddress address, QString password = {});
    ~SqlRunStore() override;
    SqlRunStore(const SqlRunStore&) = delete;
    SqlRunStore& operator=(const SqlRunStore&) = delete;

    QString Name() const override { return address_.text; }
    AddedRuns Add(const QList<RunRecord>& runs) override;
    int AddOnce(const QString& key, const QList<RunRecord>& runs) override;
    bool Marked(const QString& key) const override;
    void Stream(const RunQuery& query, int chunk, const std::function<void(StoredRuns&&)>& take) const override;
    QList<RunKey> Keys(const RunQuery& query) const override;
    QList<MachineSummary> Machines() const override;
    int Remove(const QStringList& runIds) override;

private:
    void AddConnection(const QString& name) const;
    QString ThreadConnection() const;
    QSqlDatabase Database() const;
    void OpenSqlite(QSqlDatabase& db) const;
    QSqlQuery Run(const QString& statement, const QVariantList& values = {}) const;
    [[noreturn]] void Fail(const QString& text, int code = EIO) const;
    [[noreturn]] void Fail(const QSqlError& error) const;
    template <typename Work>
    auto InTransaction(Work work) const;
    void Begin() const;
    int StoredVersion() const;
    void Migrate() const;
    int Upgrade() const;
    [[noreturn]] void FailNewer(int version) const;
    AddedRuns Insert(const QList<RunRecord>& runs) const;
    QSqlQuery ListingInsert() const;
    void InsertListing(QSqlQuery& query, const QVariantList& values) const;
    void FillListing() const;
    SqlStatement Filter(const RunQuery& query) const;
    void InsertTags(const QString& runId, const RunTags& tags) const;
    bool StoredAlike(const QString& runId, const QString& record) const;
    // Stores the runs in one transaction after `first`, unless it says no (nullopt then).
    std::optional<AddedRuns> Store(const QList<RunRecord>& runs, const std::function<bool()>& first);
    StoredRuns Read(const SqlStatement& filter, const QString& rest, const QVariantList& values,
                    QVariantList& last) const;

    StoreAddress address_;
    QString password_;
    QString connection_;
    QThread* owner_;
};
