#pragma once

#include "ports/files/HistoryFile.h"

// The history as a file on Linux: appends through O_APPEND with fsync, rewrites through QSaveFile.
class LinuxHistoryFile : public HistoryFile {
public:
    explicit LinuxHistoryFile(const QString& path = DefaultPath()) : path_(path) {}
    // results.jsonl in $XDG_DATA_HOME/TAVORN (~/.local/share/TAVORN when it is not set).
    static QString DefaultPath();

    QString Path() const override { return path_; }
    void Append(const QByteArray& line) override;
    QList<QByteArray> ReadLines() const override;
    void Rewrite(const QList<QByteArray>& lines) override;

private:
    void MakeFolder() const;

    QString path_;
};
