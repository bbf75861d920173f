/*
 * Hands back the lines a test has put in; the path is only reported, never opened here.
 */
#pragma once

#include "ports/files/HistoryFile.h"

// A JSON-lines history's lines in memory.
class FakeHistoryFile : public HistoryFile {
public:
    QString Path() const override { return QStringLiteral("/fake/data/TAVORN/results.jsonl"); }
    QList<QByteArray> ReadLines() const override { return lines; }

    QList<QByteArray> lines;
};
