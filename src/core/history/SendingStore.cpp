#include "core/history/SendingStore.h"

#include "ports/PlatformError.h"

int SendingStore::Add(const QList<StoredRun>& runs) {
    pending_.Add(runs);
    return SendPending();
}

int SendingStore::SendPending() {
    const QList<StoredRun> waiting = pending_.List({});
    if (waiting.isEmpty()) return 0;
    int added = 0;
    try {
        added = server_.Add(waiting);
    } catch (const PlatformError& error) {
        throw PlatformError(error.Code(), QStringLiteral("%1\n%2 run(s) kept in %3 and sent with the next run.")
                                              .arg(error.Text())
                                              .arg(waiting.size())
                                              .arg(pending_.Name()));
    }
    QStringList sent;
    for (const StoredRun& run : waiting) sent.append(run.runId);
    pending_.Remove(sent);
    return added;
}
