/*
 * Reads a history line by line, keeping each readable run with its original bytes and turning an
 * unreadable line into a warning, so that one bad line does not hide the rest.
 */
#include "core/history/ResultsHistory.h"

#include <QCoreApplication>

#include "core/history/RunRecordJson.h"

#include <optional>
#include <utility>

LoadedHistory LoadHistory(const HistoryFile& file) {
    const QList<QByteArray> lines = file.ReadLines();
    LoadedHistory history;
    history.entries.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        // Blank lines are skipped but still counted, so the number matches what an editor shows.
        const int lineNumber = i + 1;
        if (std::optional<RunRecord> run = RunFromLine(lines[i]))
            history.entries.append(HistoryEntry{lineNumber, lines[i], std::move(*run)});
        else
            history.warnings.append(
                QCoreApplication::translate("ResultsHistory", "%1: line %2 is not a readable run and was skipped.")
                    .arg(file.Path())
                    .arg(lineNumber));
    }
    return history;
}
