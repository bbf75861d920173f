#pragma once

#include "core/history/RunRecord.h"
#include "ports/files/HistoryFile.h"
#include "ports/machine/CopyThreads.h"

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

// Appends the run as one line; raises PlatformError when the history cannot be written.
void AppendRun(HistoryFile& file, const RunRecord& run);

// Every run that parses; an empty line is passed over, any other line that is not a run is skipped
// with a warning. Raises PlatformError when the file exists but cannot be read.
LoadedHistory LoadHistory(const HistoryFile& file);
// The same, its lines read by `copies` threads at once: a history of thousands of runs opens in a
// fraction of the time.
LoadedHistory LoadHistory(const HistoryFile& file, CopyThreads& threads, int copies);

// Removes the lines holding these entries (matched by their bytes, each once) and keeps every other line,
// unreadable ones included; lines appended meanwhile by another process stay. Rewrites the file.
void RemoveEntries(HistoryFile& file, const QList<HistoryEntry>& entries);

// Appends the runs the history does not hold yet (the same run imported twice is kept once);
// returns how many were added.
int AddRuns(HistoryFile& file, const QList<RunRecord>& runs);
