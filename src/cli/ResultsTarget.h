#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <memory>

// Where the results go: standard output, or the --output file. A regular file (or a new one) is written
// to a temporary file in the same folder and renamed over it once the results are complete, so a failed
// or killed run leaves the previous results in place; a device or pipe is written directly. Every write
// and the final flush are checked.
class ResultsTarget {
public:
    // Standard output when `path` is empty.
    explicit ResultsTarget(const QString& path);

    // False, with Error() set, when the target cannot be written at all.
    bool Open();
    // Writes a part of the results; the target is complete only with Finish.
    bool Write(const QByteArray& part);
    // Writes everything and completes the target (the rename, or the flush of standard output).
    bool Finish(const QByteArray& results);
    // What the user named: the path, or "standard output".
    QString Name() const;
    // The system's reason for the last failure.
    QString Error() const { return error_; }

private:
    bool WriteAll(int descriptor, const QByteArray& bytes);

    QString path_;
    std::unique_ptr<QSaveFile> saved_;
    int descriptor_ = -1;
    QString error_;
};
