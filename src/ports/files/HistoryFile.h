#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A results history of JSON lines, one run per line, as programs before the results store kept it: read
// once into the store. Every failure raises PlatformError.
class HistoryFile {
public:
    virtual ~HistoryFile() = default;
    // Where the history lives, for messages.
    virtual QString Path() const = 0;
    // Every line without its newline; none when the file does not exist.
    virtual QList<QByteArray> ReadLines() const = 0;
};
