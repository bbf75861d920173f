#pragma once

#include "cli/CliOptions.h"
#include "cli/ResultsTarget.h"
#include "core/formats/ResultFormats.h"
#include "core/history/RunStore.h"

#include <QByteArray>

// The stored runs as --history prints them, a chunk of runs at a time, so that a listing of any length takes
// little memory: JSON and CSV as the run output writes them (the JSON with how many stored runs could not be
// read, "unreadable"), or a table of one line per run with the full processor name wrapped, the test set of
// each run lettered (totals compare only within one) and machine ids that are derived or measured under two
// host names marked. The store's warnings (a run it could not read) go to `warnings`, its notes (pending runs
// sent or set aside) to `notes`. False when the target could not be written (its Error()); a store failure
// raises PlatformError.
bool WriteHistory(const RunStore& store, const RunQuery& query, const ResultFormat* format, ResultsTarget& target,
                  QStringList& warnings, QStringList& notes);

// The fleet's web page of the runs, against --reference's machine; a machine of one session widened by the
// spread of its earlier sessions in the store.
QByteArray FleetOutput(const QList<RunRecord>& runs, const CliOptions& options, const RunStore& store);

// The runs --history selects.
RunQuery HistoryQuery(const CliOptions& options);
