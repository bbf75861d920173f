#pragma once

#include "store/SqlRunStore.h"

#include <memory>

// The outbox of one server: a SQLite file of the runs not yet sent. A file that is damaged, or no store at
// all, is moved aside beside itself and a new one started, so that it never blocks a run; the next call's
// notes name both.
class PendingFile : public RunStore {
public:
    explicit PendingFile(const QString& path);

    QString Name() const override { return path_; }
    AddedRuns Add(const QList<RunRecord>& runs) override;
    int AddOnce(const QString& key, const QList<RunRecord>& runs) override;
    bool Marked(const QString& key) const override;
    void Stream(const RunQuery& query, int chunk, const std::function<void(StoredRuns&&)>& take) const override;
    QList<RunKey> Keys(const RunQuery& query) const override;
    QList<MachineSummary> Machines() const override;
    int Remove(const QStringList& runIds) override;

private:
    template <typename Work>
    auto Repairing(Work work) const;
    void MoveAside(const QString& reason) const;
    QStringList TakeNotes() const;

    QString path_;
    mutable std::unique_ptr<SqlRunStore> store_;
    mutable QStringList notes_;
};
