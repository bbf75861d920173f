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
        if (kept.notes.isEmpty()) throw;
        throw PlatformError(error.Code(), kept.notes.join(QLatin1Char('\n')) + QLatin1Char('\n') + error.Text());
    }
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
    for (const RunRecord& run : waiting.runs) done.append(run.runId);
    pending_.Remove(done);
    return sent;
}

// A failure to send leaves the runs pending; the listing then names the server's own error and what waits.
StoredRuns SendingStore::List(const RunQuery& query) const {
    QStringList notes;
    try {
        const AddedRuns sent = SendPending();
        notes = sent.notes;
    } catch (const PlatformError&) {}
    try {
        StoredRuns stored = server_.List(query);
        stored.notes = notes + stored.notes;
        return stored;
    } catch (const PlatformError& error) {
        const int waiting = static_cast<int>(pending_.List({}).runs.size());
        if (waiting == 0) throw;
        throw PlatformError(
            error.Code(), QCoreApplication::translate("SendingStore", "%1\n%n run(s) pending in %2.", nullptr, waiting)
                              .arg(error.Text(), pending_.Name()));
    }
}
