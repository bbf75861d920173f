#pragma once

#include "core/history/RunRecord.h"

#include <QList>
#include <QStringList>

// What an import read from a file, and what it could not read.
struct ImportedRuns {
    QList<RunRecord> runs;
    QStringList warnings;  // one per run, line or row that could not be read
};
