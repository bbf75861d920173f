#include "core/history/HistoryImport.h"

#include "core/history/ResultsHistory.h"
#include "core/history/RunIdentity.h"

HistoryImport ImportHistoryOnce(RunStore& store, const HistoryFile& file) {
    const QString key = QStringLiteral("imported ") + file.Path();
    if (store.Marked(key)) return {};
    const LoadedHistory loaded = LoadHistory(file);
    QList<RunRecord> runs;
    runs.reserve(loaded.entries.size());
    // ids derived from the line as it stands in the file, so that the same line always gets the same id
    for (const HistoryEntry& entry : loaded.entries) runs.append(WithDerivedIds(entry.run, entry.line));
    return {store.AddOnce(key, runs), loaded.warnings};
}
