#pragma once

#include "cli/CliOptions.h"
#include "core/formats/ResultFormats.h"
#include "core/history/RunStore.h"

#include <QByteArray>

// The stored runs as --history prints them: JSON and CSV as the run output writes them (the JSON with how
// many stored runs could not be read, "unreadable"), a table of one line per run, derived machine ids marked so.
QByteArray HistoryOutput(const QList<RunRecord>& runs, const ResultFormat* format, int unreadable = 0);

// The runs --history selects.
RunQuery HistoryQuery(const CliOptions& options);
