#pragma once

#include "core/history/RunStore.h"

// A server store reached through a local outbox: each run is first kept in `pending`, then everything pending
// is sent, and removed locally once the server holds it; each listing sends what is pending first, so that
// the runs kept while the server was away show once it is back. A run the server already holds (sent before a
// failure cut the removal short) is skipped by its id, so a retry never stores it twice.
class SendingStore : public RunStore {
public:
    SendingStore(RunStore& server, RunStore& pending) : server_(server), pending_(pending) {}

    QString Name() const override { return server_.Name(); }
    // Raises PlatformError when the server could not take the runs; they stay pending then.
    int Add(const QList<RunRecord>& runs) override;
    int AddOnce(const QString& key, const QList<RunRecord>& runs) override { return server_.AddOnce(key, runs); }
    bool Marked(const QString& key) const override { return server_.Marked(key); }
    void Stream(const RunQuery& query, int chunk, const std::function<void(StoredRuns&&)>& take) const override;
    QList<RunKey> Keys(const RunQuery& query) const override;
    QList<MachineSummary> Machines() const override { return server_.Machines(); }
    int Remove(const QStringList& runIds) override { return server_.Remove(runIds); }

    // Sends what is pending; returns how many runs the server added. Raises PlatformError, naming the outbox.
    int SendPending() const;

private:
    RunStore& server_;
    RunStore& pending_;
};
