#pragma once

#include "core/formats/ImportedRuns.h"

#include <QFile>

// A file of runs read a piece at a time, so that a history of a million lines never lies in memory whole:
// one run a line (a history, JSON lines) a batch of lines at a time; any other file (a JSON document, CSV,
// UTF-16) whole, at once.
class RunsFileReader {
public:
    explicit RunsFileReader(const QString& path) : file_(path) {}

    // False with the system's reason when the file cannot be read.
    bool Open(QString& error);
    // The runs of the next piece; nothing more once AtEnd.
    ImportedRuns Next();
    bool AtEnd() const { return atEnd_; }
    // How far through the file the pieces read so far reach, in thousandths.
    int Permille() const;

private:
    ImportedRuns NextLines();

    QFile file_;
    bool lines_ = false;
    bool atEnd_ = false;
    qsizetype lineNumber_ = 1;
};
