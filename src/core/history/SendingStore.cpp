#include "core/history/SendingStore.h"

#include "ports/PlatformError.h"

#include <QCoreApplication>

int SendingStore::Add(const QList<RunRecord>& runs) {
    pending_.Add(runs);
    return SendPending();
}

int SendingStore::SendPending() const {
    const QList<RunRecord> waiting = pending_.List({}).runs;
    if (waiting.isEmpty()) return 0;
    int added = 0;
    try {
        added = server_.Add(waiting);
    } catch (const PlatformError& error) {
        const int kept = static_cast<int>(waiting.size());
        throw PlatformError(error.Code(),
                            QCoreApplication::translate(
                                "SendingStore", "%1\n%n run(s) kept in %2 and sent with the next run.", nullptr, kept)
                                .arg(error.Text(), pending_.Name()));
    }
    QStringList sent;
    for (const RunRecord& run : waiting) sent.append(run.runId);
    pending_.Remove(sent);
    return added;
}

// A failure to send leaves the runs pending; the listing then names the server's own error. The records of
// runs already listed (asked for by id) come without a try to send.
void SendingStore::Stream(const RunQuery& query, int chunk, const std::function<void(StoredRuns&&)>& take) const {
    if (query.runIds.isEmpty()) {
        try {
            SendPending();
        } catch (const PlatformError&) {}
    }
    server_.Stream(query, chunk, take);
}

QList<RunKey> SendingStore::Keys(const RunQuery& query) const {
    try {
        SendPending();
    } catch (const PlatformError&) {}
    return server_.Keys(query);
}
