#pragma once

#include "ports/files/HistoryFile.h"

// The history of the store chosen last: a new choice takes effect for the next reading and the next run
// without those holding this history knowing.
class SwitchableHistory : public HistoryFile {
public:
    explicit SwitchableHistory(HistoryFile& history) : history_(&history) {}

    void Use(HistoryFile& history) { history_ = &history; }

    QString Path() const override { return history_->Path(); }
    void Append(const QByteArray& line) override { history_->Append(line); }
    QList<QByteArray> ReadLines() const override { return history_->ReadLines(); }
    void Rewrite(const QList<QByteArray>& lines) override { history_->Rewrite(lines); }

private:
    HistoryFile* history_;
};
