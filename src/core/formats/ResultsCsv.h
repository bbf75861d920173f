#pragma once

#include "core/formats/ImportedRuns.h"
#include "core/history/RunRecord.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Runs as CSV (UTF-8, LF), the command line's and the Results window's alike: a header, then one row per
// test and run. The columns start with run (its number in the file), date, test (its key), tenths, seconds,
// rate and unit; the run's other history members follow, "machine.<member>" for the machine's facts, repeated
// on each of its rows. A run without a test has one row with empty test cells. Numbers keep every digit.
QByteArray RunsToCsv(const QList<RunRecord>& runs);
// The rows alone, the runs numbered from `firstNumber`: a long listing written a part at a time.
QByteArray RunsToCsvRows(const QList<RunRecord>& runs, qsizetype firstNumber);

// True when the header is of this layout.
bool IsResultsCsvHeader(const QStringList& header);

// The runs of such CSV records (the header first): consecutive rows with the same run number are one run. The
// records after the header come after `before` others of the file (which warnings count with).
ImportedRuns RunsFromResultsCsv(const QList<QStringList>& rows, qsizetype before = 0);
