#pragma once

#include "core/history/RunStore.h"
#include "ports/files/HistoryFile.h"

#include <QStringList>

struct HistoryImport {
    int added = -1;        // -1: imported before, the file was not read
    QStringList warnings;  // lines that were not runs
};

// Moves a history file into a store once: every run it holds, in one transaction, remembered by the file's
// path so that the next start leaves it alone. The file itself stays as it is.
HistoryImport ImportHistoryOnce(RunStore& store, const HistoryFile& file);
