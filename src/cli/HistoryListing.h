#pragma once

#include "cli/CliOptions.h"
#include "core/formats/ResultFormats.h"
#include "ports/files/RunStore.h"

#include <QByteArray>

// The stored runs as --history prints them: JSON and CSV as the run output writes them, a table of one
// line per run. Ids a record did not hold are filled in as derived, and marked so in the table.
QByteArray HistoryOutput(const QList<StoredRun>& stored, const ResultFormat* format);

// The stored runs' records, with the ids a record did not hold filled in as derived; unreadable ones left out.
QList<RunRecord> StoredRecords(const QList<StoredRun>& stored);

// The runs --history selects.
RunQuery HistoryQuery(const CliOptions& options);
