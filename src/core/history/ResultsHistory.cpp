#include "core/history/ResultsHistory.h"

#include <QCoreApplication>

#include "core/history/RunRecordJson.h"

#include <QSet>

#include <optional>
#include <utility>
#include <vector>

void AppendRun(HistoryFile& file, const RunRecord& run) { file.Append(RunToLine(run)); }

namespace {

// The runs of one copy's share of the lines, every `copies`th from `copy` on; an empty line stays none.
void ReadShare(const QList<QByteArray>& lines, std::vector<std::optional<RunRecord>>& runs, int copy, int copies) {
    for (qsizetype i = copy; i < lines.size(); i += copies)
        if (!lines[i].trimmed().isEmpty()) runs[static_cast<std::size_t>(i)] = RunFromLine(lines[i]);
}

LoadedHistory Collect(const HistoryFile& file, const QList<QByteArray>& lines,
                      std::vector<std::optional<RunRecord>>& runs) {
    LoadedHistory history;
    history.entries.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        const int lineNumber = i + 1;
        if (std::optional<RunRecord>& run = runs[static_cast<std::size_t>(i)])
            history.entries.append(HistoryEntry{lineNumber, lines[i], std::move(*run)});
        else
            history.warnings.append(
                QCoreApplication::translate("ResultsHistory", "%1: line %2 is not a readable run and was skipped.")
                    .arg(file.Path())
                    .arg(lineNumber));
    }
    return history;
}

}  // namespace

LoadedHistory LoadHistory(const HistoryFile& file) {
    const QList<QByteArray> lines = file.ReadLines();
    std::vector<std::optional<RunRecord>> runs(static_cast<std::size_t>(lines.size()));
    ReadShare(lines, runs, 0, 1);
    return Collect(file, lines, runs);
}

LoadedHistory LoadHistory(const HistoryFile& file, CopyThreads& threads, int copies) {
    const QList<QByteArray> lines = file.ReadLines();
    std::vector<std::optional<RunRecord>> runs(static_cast<std::size_t>(lines.size()));
    threads.RunCopies(copies, [&](int copy) { ReadShare(lines, runs, copy, copies); });
    return Collect(file, lines, runs);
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
