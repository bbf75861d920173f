/*
 * Presents a results store as text lines, converting lines to stored runs and back. ReadLines
 * remembers what it returned in `read_`, and Rewrite compares the new lines with that memory to
 * find what to add and what to remove.
 */
#include "core/history/StoreHistoryFile.h"

#include "core/history/RunIdentity.h"
#include "core/history/RunRecordJson.h"
#include "ports/PlatformError.h"

#include <cerrno>

namespace {

StoredRun StoredRunOfLine(const QByteArray& line, const QString& store) {
    const std::optional<RunRecord> run = RunFromLine(line);
    if (!run) throw PlatformError(EINVAL, QStringLiteral("%1: a line that is not a run cannot be stored").arg(store));
    return StoredRunOf(line, *run);
}

}  // namespace

// Several lines (an import) go in together, in one transaction.
void StoreHistoryFile::Append(const QByteArray& lines) {
    QList<StoredRun> runs;
    for (const QByteArray& line : lines.split('\n'))
        if (!line.isEmpty()) runs.append(StoredRunOfLine(line, store_.Name()));
    store_.Add(runs);
}

QList<QByteArray> StoreHistoryFile::ReadLines() const {
    read_ = store_.List({});
    QList<QByteArray> lines;
    lines.reserve(read_.size());
    for (const StoredRun& run : read_) lines.append(run.record);
    return lines;
}

void StoreHistoryFile::Rewrite(const QList<QByteArray>& lines) {
    QList<QByteArray> kept = lines;
    QStringList removed;
    // Each match uses up one line, so what is left in `kept` is new: after reading A and B,
    // rewriting B and C removes A and adds C.
    for (const StoredRun& run : read_)
        if (!kept.removeOne(run.record)) removed.append(run.runId);
    QList<StoredRun> added;
    for (const QByteArray& line : kept) added.append(StoredRunOfLine(line, store_.Name()));
    // Adding comes first, so that a failure there leaves the old runs in place.
    if (!added.isEmpty()) store_.Add(added);
    if (!removed.isEmpty()) store_.Remove(removed);
    read_.clear();
}
