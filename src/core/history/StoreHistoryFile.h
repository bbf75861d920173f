#pragma once

#include "ports/files/HistoryFile.h"
#include "ports/files/RunStore.h"

// The history kept in a results store, seen as the history's lines. A rewrite removes only the runs the
// last reading returned and the new lines no longer hold: runs another process added meanwhile stay.
class StoreHistoryFile : public HistoryFile {
public:
    explicit StoreHistoryFile(RunStore& store) : store_(store) {}

    QString Path() const override { return store_.Name(); }
    void Append(const QByteArray& lines) override;
    QList<QByteArray> ReadLines() const override;
    void Rewrite(const QList<QByteArray>& lines) override;

private:
    RunStore& store_;
    mutable QList<StoredRun> read_;  // as the last ReadLines returned them
};
