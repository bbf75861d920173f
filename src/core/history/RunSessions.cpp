/*
 * Numbers the sittings of a list of runs, the result matching the list index by index.
 * SessionOfEach first numbers the recorded sessions in order of appearance, then chains the
 * remaining runs by machine and start time, carrying on with the same counter so that no number is
 * used twice.
 */
#include "core/history/RunSessions.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

// The runs without a recorded session, by machine, then by date.
std::vector<int> UnrecordedByMachineAndDate(const QList<SittingKey>& runs) {
    std::vector<int> order;
    for (int i = 0; i < runs.size(); ++i)
        if (runs[i].session.isEmpty()) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&runs](int a, int b) {
        const SittingKey& x = runs[a];
        const SittingKey& y = runs[b];
        if (x.machineId != y.machineId) return x.machineId < y.machineId;
        return x.date < y.date;
    });
    return order;
}

}  // namespace

QList<int> SessionOfEachRun(const QList<RunRecord>& runs) {
    QList<SittingKey> keys;
    keys.reserve(runs.size());
    for (const RunRecord& run : runs) keys.append({run.machineId, run.session, run.date});
    return SessionOfEach(keys);
}

QList<int> SessionOfEach(const QList<SittingKey>& runs) {
    QList<int> sessions(runs.size(), -1);
    int next = 0;
    QHash<QString, int> recorded;
    for (int i = 0; i < runs.size(); ++i) {
        if (runs[i].session.isEmpty()) continue;
        const auto found = recorded.constFind(runs[i].session);
        sessions[i] = found != recorded.constEnd() ? *found : (recorded[runs[i].session] = next++);
    }
    const SittingKey* previous = nullptr;
    for (int index : UnrecordedByMachineAndDate(runs)) {
        const SittingKey& run = runs[index];
        // Measured from the previous run, not the first of the sitting: starts at 10:00, 10:10 and
        // 10:20 are one sitting, while 10:35, exactly 900 seconds on, opens another. The previous
        // run's number is next - 1, as the recorded sessions are all numbered by now.
        const bool chained =
            previous && previous->machineId == run.machineId && previous->date.secsTo(run.date) < SessionGapSeconds;
        sessions[index] = chained ? next - 1 : next++;
        previous = &run;
    }
    return sessions;
}
