#pragma once

#include "cli/CliOptions.h"
#include "core/formats/ResultFormats.h"
#include "core/history/RunStore.h"

#include <QByteArray>

// The stored runs as --history prints them: JSON and CSV as the run output writes them, a table of one
// line per run, derived machine ids marked so, or the fleet's web page (against --reference's machine).
QByteArray HistoryOutput(const QList<RunRecord>& runs, const CliOptions& options);

// The runs --history selects.
RunQuery HistoryQuery(const CliOptions& options);
