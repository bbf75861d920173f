#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The results history file: one line per run. Every failure raises PlatformError.
class HistoryFile {
public:
    virtual ~HistoryFile() = default;
    // Where the history lives, for messages.
    virtual QString Path() const = 0;
    // Adds the line (or several, joined by newlines) and a newline at the end of the file in one write
    // and syncs it to disk, so that appends of other processes never tear it; a last line without its
    // newline gets one first. Creates the file and its folder when missing.
    virtual void Append(const QByteArray& line) = 0;
    // Every line without its newline; none when the file does not exist.
    virtual QList<QByteArray> ReadLines() const = 0;
    // Replaces the file with these lines through a temporary file renamed over it: a crash leaves
    // either the old or the new history.
    virtual void Rewrite(const QList<QByteArray>& lines) = 0;
};
