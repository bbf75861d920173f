#include "core/history/SendingStore.h"

#include "ports/PlatformError.h"

#include <QCoreApplication>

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
        const int kept = static_cast<int>(waiting.size());
        throw PlatformError(error.Code(),
                            QCoreApplication::translate(
                                "SendingStore", "%1\n%n run(s) kept in %2 and sent with the next run.", nullptr, kept)
                                .arg(error.Text(), pending_.Name()));
    }
    QStringList sent;
    for (const StoredRun& run : waiting) sent.append(run.runId);
    pending_.Remove(sent);
    return added;
}
