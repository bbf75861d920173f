/*
 * Puts new runs into a local pending store first and sends from there to the server, so that a
 * failed send loses nothing. Add, Stream and Keys go through SendPending, which empties the
 * pending store only after the server has answered and the refused runs are set aside.
 */
#include "core/history/SendingStore.h"

#include "ports/PlatformError.h"

#include <QCoreApplication>

AddedRuns SendingStore::Add(const QList<RunRecord>& runs) {
    AddedRuns kept = pending_.Add(runs);
    SetAsideRefused(setAside_, kept);
    AddedRuns sent;
    try {
        sent = SendPending();
    } catch (const PlatformError& error) {
        // Runs may have been set aside already, and an exception carries no notes, so they go in
        // front of its text.
        if (kept.notes.isEmpty()) throw;
        throw PlatformError(error.Code(), kept.notes.join(QLatin1Char('\n')) + QLatin1Char('\n') + error.Text());
    }
    // The counts stay those of the send, which covers every run that was waiting, earlier ones
    // included.
    sent.refused += kept.refused;
    sent.notes = kept.notes + sent.notes;
    return sent;
}

AddedRuns SendingStore::SendPending() const {
    const StoredRuns waiting = pending_.List({});
    AddedRuns sent;
    sent.notes = waiting.notes;
    if (waiting.runs.isEmpty()) return sent;
    try {
        sent += server_.Add(waiting.runs);
    } catch (const PlatformError& error) {
        const int kept = static_cast<int>(waiting.runs.size());
        const QString text = QCoreApplication::translate(
                                 "SendingStore", "%1\n%n run(s) kept in %2 and sent with the next run.", nullptr, kept)
                                 .arg(error.Text(), pending_.Name());
        throw PlatformError(error.Code(), (waiting.notes + QStringList{text}).join(QLatin1Char('\n')));
    }
    // the refused ones are kept aside first: should that fail, they stay pending rather than go
    SetAsideRefused(setAside_, sent);
    QStringList done;
    // Refused and already stored runs are removed too. Going by the ids listed above leaves alone
    // any run added to the pending store in the meantime.
    for (const RunRecord& run : waiting.runs) done.append(run.runId);
    pending_.Remove(done);
    return sent;
}

// A failure to send leaves the runs pending; the listing then names the server's own error and what waits. The
// records of runs already listed (asked for by id) come without a try to send.
void SendingStore::Stream(const RunQuery& query, int chunk, const std::function<void(StoredRuns&&)>& take) const {
    QStringList notes;
    if (query.runIds.isEmpty()) {
        try {
            notes = SendPending().notes;
        } catch (const PlatformError&) {}
    }
    // The notes go first, as a chunk without runs.
    if (!notes.isEmpty()) take(StoredRuns{{}, {}, notes});
    try {
        server_.Stream(query, chunk, take);
    } catch (const PlatformError& error) {
        throw WithPending(error);
    }
}

QList<RunKey> SendingStore::Keys(const RunQuery& query) const {
    try {
        SendPending();
    } catch (const PlatformError&) {}
    try {
        return server_.Keys(query);
    } catch (const PlatformError& error) {
        throw WithPending(error);
    }
}

PlatformError SendingStore::WithPending(const PlatformError& error) const {
    const int waiting = static_cast<int>(pending_.List({}).runs.size());
    // Counted anew after the failure; with nothing waiting the server's error passes unchanged.
    if (waiting == 0) return error;
    return PlatformError(error.Code(),
                         QCoreApplication::translate("SendingStore", "%1\n%n run(s) pending in %2.", nullptr, waiting)
                             .arg(error.Text(), pending_.Name()));
}
