#pragma once

#include "ports/files/HistoryFile.h"

// The JSON-lines history file that programs before the results store wrote.
class LinuxHistoryFile : public HistoryFile {
public:
    explicit LinuxHistoryFile(const QString& path = DefaultPath()) : path_(path) {}
    // results.jsonl in $XDG_DATA_HOME/TAVORN (~/.local/share/TAVORN when it is not set).
    static QString DefaultPath();

    QString Path() const override { return path_; }
    QList<QByteArray> ReadLines() const override;

private:
    QString path_;
};
