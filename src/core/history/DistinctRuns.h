#pragma once

#include "core/history/RunRecord.h"

#include <QList>
#include <QStringList>

// A set of runs in which each run counts once, however often a file repeats it.
struct DistinctRunSet {
    QList<RunRecord> runs;  // the first of each run id, in the order given
    QStringList repeated;   // the ids given more than once, each once
};

// A run is known by its id; one without an id (an older record) by the id its exact record derives.
QString RunIdentityOf(const RunRecord& run);

DistinctRunSet DistinctRuns(const QList<RunRecord>& runs);
// The ids of the runs both sets hold, in the order of `first`.
QStringList SharedRuns(const QList<RunRecord>& first, const QList<RunRecord>& second);
