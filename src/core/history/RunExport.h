#pragma once

#include "core/history/RunRecord.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Runs as an exported .json file: an array of the history's objects, indented.
QByteArray RunsToJsonArray(const QList<RunRecord>& runs);

// Runs as a .csv file (UTF-8, CRLF): a header of column names, then one row per run. The columns are the
// history object's members, "machine.<member>" for the machine's facts and "<test key>.<member>" for each
// test that one of the runs ran; a test a run did not run has empty cells.
QByteArray RunsToCsv(const QList<RunRecord>& runs);

struct ImportedRuns {
    QList<RunRecord> runs;
    QStringList warnings;  // one per run or line that could not be read
};

// The runs of an exported .json or .csv file, or of a results.jsonl history, told apart by their content.
ImportedRuns RunsFromFile(const QByteArray& content);
