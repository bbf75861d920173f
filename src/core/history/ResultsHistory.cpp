#include "core/history/ResultsHistory.h"

#include "core/history/RunRecordJson.h"

void AppendRun(HistoryFile& file, const RunRecord& run) { file.Append(RunToLine(run)); }

LoadedHistory LoadHistory(const HistoryFile& file) {
    LoadedHistory history;
    const QList<QByteArray> lines = file.ReadLines();
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        const int lineNumber = i + 1;
        if (std::optional<RunRecord> run = RunFromLine(lines[i]))
            history.entries.append(HistoryEntry{lineNumber, lines[i], *run});
        else
            history.warnings.append(QStringLiteral("%1: line %2 is not a readable run and was skipped.")
                                        .arg(file.Path())
                                        .arg(lineNumber));
    }
    return history;
}

void RemoveEntries(HistoryFile& file, const QList<HistoryEntry>& entries) {
    QList<QByteArray> toRemove;
    for (const HistoryEntry& entry : entries) toRemove.append(entry.line);
    QList<QByteArray> kept;
    for (const QByteArray& line : file.ReadLines())
        if (!toRemove.removeOne(line)) kept.append(line);
    file.Rewrite(kept);
}

int AddRuns(HistoryFile& file, const QList<RunRecord>& runs) {
    QList<RunRecord> held;
    for (const HistoryEntry& entry : LoadHistory(file).entries) held.append(entry.run);
    int added = 0;
    for (const RunRecord& run : runs) {
        if (held.contains(run)) continue;
        AppendRun(file, run);
        held.append(run);
        ++added;
    }
    return added;
}
