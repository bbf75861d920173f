#include "core/history/HistoryImport.h"

#include "core/history/ResultsHistory.h"
#include "core/history/RunIdentity.h"

HistoryImport ImportHistoryOnce(RunStore& store, const HistoryFile& file) {
    const QString key = QStringLiteral("imported ") + file.Path();
    if (store.Marked(key)) return {};
    const LoadedHistory loaded = LoadHistory(file);
    QList<StoredRun> runs;
    runs.reserve(loaded.entries.size());
    for (const HistoryEntry& entry : loaded.entries) runs.append(StoredRunOf(entry.line, entry.run));
    return {store.AddOnce(key, runs), loaded.warnings};
}
