#pragma once

#include "fake/EventLog.h"
#include "ports/PlatformError.h"
#include "ports/files/HistoryFile.h"

// The history's lines in memory. A test can make appends or rewrites fail with an error number.
class FakeHistoryFile : public HistoryFile {
public:
    explicit FakeHistoryFile(EventLog& log) : log_(log) {}
    QString Path() const override { return QStringLiteral("/fake/data/TAVORN/results.jsonl"); }
    void Append(const QByteArray& line) override {
        log_.Add(QStringLiteral("history append"));
        if (appendError != 0) throw PlatformError::FromErrno(appendError);
        lines.append(line.split('\n'));
    }
    QList<QByteArray> ReadLines() const override { return lines; }
    void Rewrite(const QList<QByteArray>& newLines) override {
        log_.Add(QStringLiteral("history rewrite"));
        if (rewriteError != 0) throw PlatformError::FromErrno(rewriteError);
        lines = newLines;
    }

    QList<QByteArray> lines;
    int appendError = 0;
    int rewriteError = 0;

private:
    EventLog& log_;
};
