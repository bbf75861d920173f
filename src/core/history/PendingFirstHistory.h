#pragma once

#include "core/history/SendingStore.h"
#include "ports/PlatformError.h"
#include "ports/files/HistoryFile.h"

// The history of a server store as a window reads it: each reading first sends the runs kept while the
// server was away, so that they show once it is back. A failure leaves them pending, and the reading
// itself then names the server's error.
class PendingFirstHistory : public HistoryFile {
public:
    PendingFirstHistory(SendingStore& sending, HistoryFile& history) : sending_(sending), history_(history) {}

    QString Path() const override { return history_.Path(); }
    void Append(const QByteArray& line) override { history_.Append(line); }
    QList<QByteArray> ReadLines() const override {
        try {
            sending_.SendPending();
        } catch (const PlatformError&) {}
        return history_.ReadLines();
    }
    void Rewrite(const QList<QByteArray>& lines) override { history_.Rewrite(lines); }

private:
    SendingStore& sending_;
    HistoryFile& history_;
};
