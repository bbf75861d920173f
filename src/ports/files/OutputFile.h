#pragma once

#include <QByteArray>
#include <QString>

// A file the program writes whole: results, exported runs, a chart. A regular file, a missing one or a symbolic
// link is written to a temporary file in the same folder that takes the entry's place only at Commit, so a
// failed or abandoned write leaves the old entry as it was; a link is replaced itself, never written through. A
// device or FIFO is written directly. Every failure raises PlatformError with the reason.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    // Starts writing `path`; a file begun before and not committed is abandoned.
    virtual void Open(const QString& path) = 0;
    virtual void Write(const QByteArray& bytes) = 0;
    // Puts the written file in the entry's place (a device's data is flushed).
    virtual void Commit() = 0;
};
