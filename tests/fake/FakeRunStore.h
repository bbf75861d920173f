#pragma once

#include "core/history/RunIdentity.h"
#include "core/history/RunRecordJson.h"
#include "core/history/RunStore.h"
#include "fake/EventLog.h"
#include "ports/PlatformError.h"

#include <QSet>

// A results store in memory, its runs in the order added and given ids as the real stores give them; listings
// return every run (the query is for the real stores' tests). A test can make adds fail with an error number.
class FakeRunStore : public RunStore {
public:
    explicit FakeRunStore(EventLog& log) : log_(log) {}
    QString Name() const override { return QStringLiteral("/fake/data/TAVORN/results.sqlite"); }
    AddedRuns Add(const QList<RunRecord>& added) override {
        log_.Add(QStringLiteral("store add"));
        if (addError != 0) throw PlatformError::FromErrno(addError);
        AddedRuns result;
        for (const RunRecord& run : added) {
            const RunRecord identified = WithDerivedIds(run, RunToLine(run));
            if (ids_.contains(identified.runId)) {
                ++result.alreadyStored;
                continue;
            }
            ids_.insert(identified.runId);
            runs.append(identified);
            ++result.added;
        }
        return result;
    }
    int AddOnce(const QString& key, const QList<RunRecord>& added) override {
        if (marks.contains(key)) return -1;
        marks.append(key);
        return Add(added).added;
    }
    bool Marked(const QString& key) const override { return marks.contains(key); }
    void Stream(const RunQuery&, int, const std::function<void(StoredRuns&&)>& take) const override {
        take({runs, {}});
    }
    QList<RunKey> Keys(const RunQuery&) const override {
        QList<RunKey> keys;
        for (const RunRecord& run : runs) keys.append({run.runId, run.machineId});
        return keys;
    }
    QList<MachineSummary> Machines() const override { return MachinesOf(runs); }
    int Remove(const QStringList& runIds) override {
        for (const QString& id : runIds) ids_.remove(id);
        return static_cast<int>(runs.removeIf([&](const RunRecord& run) { return runIds.contains(run.runId); }));
    }

    QList<RunRecord> runs;
    QStringList marks;
    int addError = 0;

private:
    EventLog& log_;
    QSet<QString> ids_;
};
