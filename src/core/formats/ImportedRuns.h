#pragma once

#include "core/history/RunRecord.h"

#include <QList>
#include <QStringList>

// What an import read from a file, and what it could not read.
struct ImportedRuns {
    QList<RunRecord> runs;
    QStringList warnings;  // one per run, line or row that could not be read
    // Where the file could not be read on, and what of it was left: one message for the whole fault
    QString fault;
    qsizetype unread = 0;  // the runs the fault left out, where they can be counted
};
