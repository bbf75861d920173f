#pragma once

#include "ports/files/RunStore.h"

// A server store reached through a local one: each run is first kept in `pending`, then everything pending
// is sent, and removed locally once the server holds it. A run the server already holds (sent before a
// failure cut the removal short) is skipped by its id, so a retry never stores it twice.
class SendingStore : public RunStore {
public:
    SendingStore(RunStore& server, RunStore& pending) : server_(server), pending_(pending) {}

    QString Name() const override { return server_.Name(); }
    // Raises PlatformError when the server could not take the runs; they stay pending then.
    int Add(const QList<StoredRun>& runs) override;
    int AddOnce(const QString& key, const QList<StoredRun>& runs) override { return server_.AddOnce(key, runs); }
    bool Marked(const QString& key) const override { return server_.Marked(key); }
    QList<StoredRun> List(const RunQuery& query) const override { return server_.List(query); }
    int Remove(const QStringList& runIds) override { return server_.Remove(runIds); }

    // Sends what is pending; returns how many runs the server added.
    int SendPending();

private:
    RunStore& server_;
    RunStore& pending_;
};
