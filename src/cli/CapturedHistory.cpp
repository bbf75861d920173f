/*
 * Keeps the lines appended during this run of the program and passes them on to the stored
 * history, all under one lock. AppendLocked relies on its caller holding that lock, which is not
 * recursive. Close adds a run still pending and shuts the history to later appends.
 */
#include "cli/CapturedHistory.h"

#include <exception>

void CapturedHistory::Append(const QByteArray& line) {
    const std::lock_guard lock(mutex_);
    // Dropped first, so that Close cannot add the same run again.
    pending_.clear();
    if (!closed_ && recording_) AppendLocked(line);
}

void CapturedHistory::AppendLocked(const QByteArray& line) {
    // Kept before the store is tried, so a failed write still leaves the line for the output.
    appended_.append(line);
    if (!stored_) return;
    try {
        stored_->Append(line);
    } catch (const std::exception& error) {
        console_.Error(QStringLiteral("tavorn-lite-cli: the run could not be added to the history %1: %2")
                           .arg(stored_->Path(), QString::fromStdString(error.what())));
    }
}

void CapturedHistory::Rewrite(const QList<QByteArray>& lines) {
    const std::lock_guard lock(mutex_);
    if (stored_) return stored_->Rewrite(lines);
    appended_ = lines;
}

void CapturedHistory::SetPending(const QByteArray& line) {
    const std::lock_guard lock(mutex_);
    if (recording_) pending_ = line;
}

void CapturedHistory::SetRecording(bool recording) {
    const std::lock_guard lock(mutex_);
    recording_ = recording;
}

QList<QByteArray> CapturedHistory::Close() {
    const std::lock_guard lock(mutex_);
    if (!closed_ && !pending_.isEmpty()) AppendLocked(pending_);
    closed_ = true;
    pending_.clear();
    return appended_;
}

QList<QByteArray> CapturedHistory::Appended() const {
    const std::lock_guard lock(mutex_);
    return appended_;
}
