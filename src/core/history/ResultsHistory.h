#pragma once

#include "core/history/RunRecord.h"
#include "ports/files/HistoryFile.h"

#include <QList>
#include <QStringList>

// A run as it was read from the history, with its line (1-based) and the exact bytes of that line.
struct HistoryEntry {
    int lineNumber = 0;
    QByteArray line;
    RunRecord run;
};

struct LoadedHistory {
    QList<HistoryEntry> entries;  // in file order
    QStringList warnings;         // one per skipped line, naming its line number
};

// Every run that parses; an empty line is passed over, any other line that is not a run is skipped
// with a warning. Raises PlatformError when the file exists but cannot be read.
LoadedHistory LoadHistory(const HistoryFile& file);
