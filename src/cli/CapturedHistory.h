#pragma once

#include "ports/files/HistoryFile.h"

// The history as the command line writes it: every appended line is kept for the program's own output,
// and reaches the stored history too unless there is none (--no-history).
class CapturedHistory : public HistoryFile {
public:
    explicit CapturedHistory(HistoryFile* stored) : stored_(stored) {}

    QString Path() const override { return stored_ ? stored_->Path() : QString(); }
    void Append(const QByteArray& line) override {
        if (!recording_) return;
        appended_.append(line);
        if (stored_) stored_->Append(line);
    }
    QList<QByteArray> ReadLines() const override { return stored_ ? stored_->ReadLines() : appended_; }
    void Rewrite(const QList<QByteArray>& lines) override {
        if (stored_) return stored_->Rewrite(lines);
        appended_ = lines;
    }

    // Warm-up runs are not recorded anywhere.
    void SetRecording(bool recording) { recording_ = recording; }
    // The lines appended while this program ran, in order.
    const QList<QByteArray>& Appended() const { return appended_; }

private:
    HistoryFile* stored_;
    QList<QByteArray> appended_;
    bool recording_ = true;
};
