#pragma once

#include "core/history/RunStore.h"
#include "core/history/RunsSetAside.h"
#include "ports/PlatformError.h"

// A server store reached through a local outbox: each run is first kept in `pending`, then everything pending
// is sent, and removed locally once the server holds it; each listing sends what is pending first, so that
// the runs kept while the server was away show once it is back. A run the server already holds (sent before a
// failure cut the removal short) is skipped by its id, so a retry never stores it twice. A run the outbox or
// the server refuses goes to `setAside` alone, and the others are sent.
class SendingStore : public RunStore {
public:
    SendingStore(RunStore& server, RunStore& pending, RunsSetAside& setAside)
        : server_(server), pending_(pending), setAside_(setAside) {}

    QString Name() const override { return server_.Name(); }
    // Raises PlatformError when the server could not take the runs; they stay pending then.
    AddedRuns Add(const QList<RunRecord>& runs) override;
    int AddOnce(const QString& key, const QList<RunRecord>& runs) override { return server_.AddOnce(key, runs); }
    bool Marked(const QString& key) const override { return server_.Marked(key); }
    void Stream(const RunQuery& query, int chunk, const std::function<void(StoredRuns&&)>& take) const override;
    QList<RunKey> Keys(const RunQuery& query) const override;
    QList<MachineSummary> Machines() const override { return server_.Machines(); }
    int Remove(const QStringList& runIds) override { return server_.Remove(runIds); }

    // Sends what is pending; says what the server did with it. Raises PlatformError, naming the outbox.
    AddedRuns SendPending() const;

private:
    // The error, with how many runs wait in the outbox when any do.
    PlatformError WithPending(const PlatformError& error) const;

    RunStore& server_;
    RunStore& pending_;
    RunsSetAside& setAside_;
};
