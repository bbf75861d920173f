#include "core/history/RunSeries.h"

namespace {

bool SameMachine(const RunSeries& series, const RunRecord& run) {
    return series.processor == run.machine.processor && series.pcName == run.pcName &&
           series.programVersion == run.programVersion;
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
    parts << (pcName.isEmpty() ? QStringLiteral("(no name)") : pcName) << processor;
    if (!programVersion.isEmpty()) parts << programVersion;
    return parts.join(QStringLiteral(" · "));
}

QList<RunSeries> GroupIntoSeries(const QList<RunRecord>& runs, bool withStopped) {
    QList<RunSeries> groups;
    for (int i = 0; i < runs.size(); ++i) {
        const RunRecord& run = runs[i];
        auto found = std::find_if(groups.begin(), groups.end(), [&](const RunSeries& series) {
            return SameMachine(series, run) && RevisionsAgree(series, run);
        });
        if (found == groups.end()) {
            groups.append(RunSeries{run.machine.processor, run.pcName, run.programVersion, {}, {}, 0});
            found = groups.end() - 1;
        }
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
    for (const RunSeries& one : series) names << (one.pcName.isEmpty() ? one.Name() : one.pcName);
    for (int i = 0; i < names.size(); ++i)
        if (names.count(names[i]) > 1) names[i] = series[i].Name();
    for (int i = 0; i < names.size(); ++i)
        if (names.count(names[i]) > 1) names[i] += QStringLiteral(" #%1").arg(i + 1);
    return names;
}

bool SameRevision(const RunSeries& a, const RunSeries& b, const QString& key) {
    return a.revisions.contains(key) && b.revisions.contains(key) && a.revisions.value(key) == b.revisions.value(key);
}
