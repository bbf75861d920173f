/*
 * Compares runs by identity alone: two runs with the same id count as one even if their other
 * fields differ. The hash sets answer whether an id was met, while the lists keep the order of the
 * input.
 */
#include "core/history/DistinctRuns.h"

#include "core/history/RunIdentity.h"
#include "core/history/RunRecordJson.h"

#include <QSet>

QString RunIdentityOf(const RunRecord& run) { return run.runId.isEmpty() ? DerivedRunId(RunToLine(run)) : run.runId; }

DistinctRunSet DistinctRuns(const QList<RunRecord>& runs) {
    DistinctRunSet set;
    QSet<QString> seen;
    QSet<QString> repeated;
    for (const RunRecord& run : runs) {
        const QString id = RunIdentityOf(run);
        if (!seen.contains(id)) {
            seen.insert(id);
            set.runs << run;
        } else if (!repeated.contains(id)) {
            // For ids a, b, a, a the runs are a and b, and a is noted once.
            repeated.insert(id);
            set.repeated << id;
        }
    }
    return set;
}

QStringList SharedRuns(const QList<RunRecord>& first, const QList<RunRecord>& second) {
    QSet<QString> inSecond;
    for (const RunRecord& run : second) inSecond.insert(RunIdentityOf(run));
    QStringList shared;
    // Removing an id as it is found lists it once, even when `first` repeats it.
    for (const RunRecord& run : first)
        if (const QString id = RunIdentityOf(run); inSecond.remove(id)) shared << id;
    return shared;
}
