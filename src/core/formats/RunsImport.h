#pragma once

#include "core/formats/ImportedRuns.h"

#include <QByteArray>
#include <QList>

// The runs of a file of each format, told apart within it: results JSON (the command line's output or the
// Results window's export), an exported JSON array of before or a results.jsonl history; results CSV or an
// exported CSV of one row per run of before. A run with a number no measurement gives (not finite, negative,
// beyond a million seconds, or seconds and tenths more than a second apart) is left out with a warning.
ImportedRuns RunsFromJsonFile(const QByteArray& content);
ImportedRuns RunsFromCsvFile(const QByteArray& content);

// A file's bytes as UTF-8 text: a UTF-8 byte-order mark taken off, UTF-16 and UTF-32 with a mark decoded.
// Text in no encoding read here (UTF-16 without a mark, bytes that are not UTF-8) gives `error` instead.
struct FileText {
    QByteArray utf8;
    QString error;
};
FileText Utf8OfFile(const QByteArray& content);

// The runs of lines of a history (one JSON object a line), the first of them line `firstLine` of its file.
ImportedRuns RunLines(const QList<QByteArray>& lines, qsizetype firstLine);

// The runs whose numbers can be measurements; each other one is named in a warning.
ImportedRuns PlausibleRuns(ImportedRuns imported);
