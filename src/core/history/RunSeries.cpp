#include "core/history/RunSeries.h"

#include "core/history/MachineList.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool SameMachine(const RunSeries& series, const QString& machineId, const RunRecord& run) {
    return series.machineId == machineId && series.programVersion == run.programVersion;
}

// The run's revisions agree with the series' on every test both ran.
bool RevisionsAgree(const RunSeries& series, const RunRecord& run) {
    for (const TestResult& test : run.tests)
        if (series.revisions.contains(test.key) && series.revisions.value(test.key) != test.revision) return false;
    return true;
}

}  // namespace

QString RunSeries::Name() const {
    QStringList parts;
    QString host = hosts.join(QStringLiteral(" + "));
    if (Cloned()) host += QCoreApplication::translate("RunSeries", " (cloned image?)");
    if (!host.isEmpty()) parts << host;
    if (!pcName.isEmpty() && !hosts.contains(pcName, Qt::CaseInsensitive)) parts << pcName;
    if (parts.isEmpty()) parts << QCoreApplication::translate("RunSeries", "(no name)");
    parts << processor;
    if (!programVersion.isEmpty()) parts << programVersion;
    return parts.join(QStringLiteral(" · "));
}

QList<RunSeries> GroupIntoSeries(const QList<RunRecord>& runs, bool withStopped) {
    QList<RunSeries> groups;
    for (int i = 0; i < runs.size(); ++i) {
        const RunRecord& run = runs[i];
        const QString machineId = MachineIdOf(run);
        auto found = std::find_if(groups.begin(), groups.end(), [&](const RunSeries& series) {
            return SameMachine(series, machineId, run) && RevisionsAgree(series, run);
        });
        if (found == groups.end()) {
            RunSeries series;
            series.machineId = machineId;
            series.programVersion = run.programVersion;
            groups.append(series);
            found = groups.end() - 1;
        }
        if (!run.host.isEmpty() && !found->hosts.contains(run.host)) found->hosts.append(run.host);
        found->pcName = run.pcName;
        found->processor = run.machine.processor;
        if (!run.complete && !withStopped) {
            ++found->stopped;
            continue;
        }
        found->runs.append(i);
        for (const TestResult& test : run.tests) found->revisions.insert(test.key, test.revision);
    }
    groups.removeIf([](const RunSeries& series) { return series.runs.isEmpty(); });
    return groups;
}

QStringList SeriesNames(const QList<RunSeries>& series) {
    QStringList names;
    // the host (or, in older runs, the PC name) alone where it tells the series apart
    for (const RunSeries& one : series) {
        const QString shortName = one.hosts.size() == 1 ? one.hosts.front() : one.pcName;
        names << (shortName.isEmpty() || one.Cloned() ? one.Name() : shortName);
    }
    for (int i = 0; i < names.size(); ++i)
        if (names.count(names[i]) > 1) names[i] = series[i].Name();
    for (int i = 0; i < names.size(); ++i)
        if (names.count(names[i]) > 1) names[i] += QStringLiteral(" #%1").arg(i + 1);
    return names;
}

bool SameRevision(const RunSeries& a, const RunSeries& b, const QString& key) {
    return a.revisions.contains(key) && b.revisions.contains(key) && a.revisions.value(key) == b.revisions.value(key);
}
