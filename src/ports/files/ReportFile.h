#pragma once

#include <QByteArray>
#include <QString>

// The report file, opened for appending; every failure raises PlatformError.
class ReportFile {
public:
    virtual ~ReportFile() = default;
    // Creates the file when it is missing. An existing file is cut at the first Ctrl-Z (26) found
    // in its last 128 bytes; writing goes on at its end.
    virtual void Open(const QString& path) = 0;
    // Writes the bytes through to the file before returning.
    virtual void Write(const QByteArray& bytes) = 0;
    virtual void Close() = 0;
};
