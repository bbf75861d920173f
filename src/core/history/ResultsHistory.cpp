#include "core/history/ResultsHistory.h"

#include "core/history/RunRecordJson.h"

#include <QSet>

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

// A run is told by its line as this program writes it: equal runs give equal lines, so a hash set finds
// duplicates in time linear in the runs, and all new runs go to the file in one write and one sync.
int AddRuns(HistoryFile& file, const QList<RunRecord>& runs) {
    QSet<QByteArray> held;
    for (const HistoryEntry& entry : LoadHistory(file).entries) held.insert(RunToLine(entry.run));
    QList<QByteArray> added;
    for (const RunRecord& run : runs) {
        const QByteArray line = RunToLine(run);
        if (held.contains(line)) continue;
        held.insert(line);
        added.append(line);
    }
    if (!added.isEmpty()) file.Append(added.join('\n'));
    return static_cast<int>(added.size());
}
