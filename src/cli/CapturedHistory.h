#pragma once

#include "ports/files/HistoryFile.h"
#include "ports/ui/ProgressOutput.h"

#include <mutex>

// The history as the command line writes it: every appended line is kept for the program's own output,
// and reaches the stored history too unless there is none (--no-history). A stored history that cannot be
// written is named on the progress output; the run's results stand. The run in progress can be kept
// pending, so that a program stopped at once still adds and prints the tests that had finished (from
// another thread: the lines are guarded).
class CapturedHistory : public HistoryFile {
public:
    CapturedHistory(HistoryFile* stored, ProgressOutput& console) : stored_(stored), console_(console) {}

    QString Path() const override { return stored_ ? stored_->Path() : QString(); }
    void Append(const QByteArray& line) override;
    QList<QByteArray> ReadLines() const override { return stored_ ? stored_->ReadLines() : Appended(); }
    void Rewrite(const QList<QByteArray>& lines) override;

    // The run in progress as it would be appended now; replaced after each test, dropped by Append.
    void SetPending(const QByteArray& line);
    // Appends the pending run, if any, and returns every line appended while this program ran, in order;
    // nothing changes after that.
    QList<QByteArray> Close();
    QList<QByteArray> Appended() const;

    // Warm-up runs are not recorded anywhere.
    void SetRecording(bool recording);

private:
    void AppendLocked(const QByteArray& line);

    HistoryFile* stored_;
    ProgressOutput& console_;
    mutable std::mutex mutex_;
    QList<QByteArray> appended_;
    QByteArray pending_;
    bool closed_ = false;
    bool recording_ = true;
};
