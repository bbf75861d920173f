#pragma once

#include "ports/files/OutputFile.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

// Where the results go: standard output, or the --output file through OutputFile (a new file renamed into
// place once the results are complete, so a failed or killed run leaves the previous results in place; a
// device or pipe written directly). Parts meant for standard output wait in a temporary file until the results
// are complete, so that a failure midway prints nothing. Every write and the final flush are checked.
class ResultsTarget {
public:
    // Standard output when `path` is empty.
    ResultsTarget(const QString& path, OutputFile& file);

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
    bool WriteAll(const QByteArray& bytes);
    bool WriteHeld();
    bool Failed(const std::exception& error);

    QString path_;
    OutputFile& file_;
    QTemporaryFile held_;  // the parts for standard output
    QString error_;
};
