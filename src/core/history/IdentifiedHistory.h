#pragma once

#include "core/history/RunIdentity.h"
#include "core/history/RunRecordJson.h"
#include "ports/files/HistoryFile.h"

// The history as the run sequence writes it: each run appended gets its run id and this machine's identity.
// The Results window writes to the history itself, so that imported runs keep the ids they came with.
class IdentifiedHistory : public HistoryFile {
public:
    IdentifiedHistory(HistoryFile& history, MachineIdentity machine)
        : history_(history), machine_(std::move(machine)) {}

    QString Path() const override { return history_.Path(); }
    void Append(const QByteArray& line) override {
        const std::optional<RunRecord> run = RunFromLine(line);
        history_.Append(run ? RunToLine(Identified(*run, machine_)) : line);
    }
    QList<QByteArray> ReadLines() const override { return history_.ReadLines(); }
    void Rewrite(const QList<QByteArray>& lines) override { history_.Rewrite(lines); }

private:
    HistoryFile& history_;
    MachineIdentity machine_;
};
