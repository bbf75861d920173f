/*
 * Sorts a flat list of runs into series that can be compared, names them and picks the one to
 * compare the others with. GroupIntoSeries puts a run into the first series of the same group
 * whose test revisions agree with its own, and opens a new series when there is none. A series
 * holds indexes into the run list, not runs, so DefaultReference needs the very list that was
 * grouped, in the same order. Grouping by machine and by tag share this path; an empty tagKey in
 * the series means by machine.
 */
#include "core/history/RunSeries.h"

#include "core/history/MachineList.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool SameMachine(const RunSeries& series, const QString& machineId, const RunRecord& run) {
    return series.machineId == machineId && series.programVersion == run.programVersion;
}

// By machine, or by the value of the tag the series are grouped by.
bool SameGroup(const RunSeries& series, const QString& machineId, const RunRecord& run) {
    // With a tag, machine and program version are not compared. A run without the tag yields an
    // empty value and so meets the series whose tagValue is empty.
    if (series.tagKey.isEmpty()) return SameMachine(series, machineId, run);
    return series.tagValue == run.tags.value(series.tagKey);
}

RunSeries NewSeries(const QString& machineId, const RunRecord& run, const QString& tagKey) {
    RunSeries series;
    series.programVersion = run.programVersion;
    series.tagKey = tagKey;
    if (tagKey.isEmpty())
        series.machineId = machineId;
    else
        series.tagValue = run.tags.value(tagKey);
    return series;
}

// A tag's series names its value and the machines that ran it, by name while they are a few.
QString TagName(const RunSeries& series) {
    constexpr qsizetype NamedHosts = 3;
    QStringList parts{series.tagValue.isEmpty()
                          ? QCoreApplication::translate("RunSeries", "(no %1 tag)").arg(series.tagKey)
                          : series.tagKey + QLatin1Char('=') + series.tagValue};
    QStringList hosts = series.hosts;
    hosts.sort();  // the same name whatever order the runs came in
    if (hosts.size() > NamedHosts)
        parts << QCoreApplication::translate("RunSeries", "%n machine(s)", nullptr, static_cast<int>(hosts.size()));
    else if (!hosts.isEmpty())
        parts << hosts.join(QStringLiteral(" + "));
    return parts.join(QStringLiteral(" · "));
}

// The run's revisions agree with the series' on every test both ran.
bool RevisionsAgree(const RunSeries& series, const RunRecord& run) {
    // A test only one side ran is no obstacle. With a=1 in the series, a run with a=1 and b=2
    // joins and adds b=2; a later run with b=3 then needs another series.
    for (const TestResult& test : run.tests)
        if (series.revisions.contains(test.key) && series.revisions.value(test.key) != test.revision) return false;
    return true;
}

}  // namespace

QString RunSeries::Name() const {
    if (!tagKey.isEmpty()) return TagName(*this);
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

QString RunSeries::Key() const {
    if (!tagKey.isEmpty()) return tagKey + QLatin1Char('=') + tagValue;
    return machineId + QLatin1Char(' ') + programVersion;
}

QList<RunSeries> GroupIntoSeries(const QList<RunRecord>& runs, bool withStopped, const QString& tagKey) {
    QList<RunSeries> groups;
    for (int i = 0; i < runs.size(); ++i) {
        const RunRecord& run = runs[i];
        const QString machineId = MachineIdOf(run);
        auto found = std::find_if(groups.begin(), groups.end(), [&](const RunSeries& series) {
            return SameGroup(series, machineId, run) && RevisionsAgree(series, run);
        });
        if (found == groups.end()) {
            groups.append(NewSeries(machineId, run, tagKey));
            // The append may move the elements, so the iterator is taken anew.
            found = groups.end() - 1;
        }
        const QString host = run.host.isEmpty() && !tagKey.isEmpty() ? run.pcName : run.host;
        if (!host.isEmpty() && !found->hosts.contains(host)) found->hosts.append(host);
        // The last run in list order wins here, whether or not it was stopped.
        found->pcName = run.pcName;
        found->processor = run.machine.processor;
        // Checked only after the series is found: a stopped run left out still adds its host and
        // raises the count, but leaves neither its index nor its revisions.
        if (!run.complete && !withStopped) {
            ++found->stopped;
            continue;
        }
        found->runs.append(i);
        for (const TestResult& test : run.tests) found->revisions.insert(test.key, test.revision);
    }
    // A series that met only stopped runs goes, and its stopped count with it.
    groups.removeIf([](const RunSeries& series) { return series.runs.isEmpty(); });
    return groups;
}

QStringList TagKeysOf(const QList<RunRecord>& runs) {
    QStringList keys;
    for (const RunRecord& run : runs)
        for (auto tag = run.tags.keyBegin(); tag != run.tags.keyEnd(); ++tag)
            if (!keys.contains(*tag)) keys << *tag;
    keys.sort();
    return keys;
}

QStringList SeriesNames(const QList<RunSeries>& series) {
    QStringList names;
    // the host (or, in older runs, the PC name) alone where it tells the series apart; a tag's value alone
    for (const RunSeries& one : series) {
        if (!one.tagKey.isEmpty()) {
            names << (one.tagValue.isEmpty() ? one.Name() : one.tagKey + QLatin1Char('=') + one.tagValue);
            continue;
        }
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
    // For a missing test value() gives 0, the same as a revision not recorded, hence the contains
    // checks. Two recorded zeros do count as equal.
    return a.revisions.contains(key) && b.revisions.contains(key) && a.revisions.value(key) == b.revisions.value(key);
}

int DefaultReference(const QList<RunRecord>& runs, const QList<RunSeries>& series, const QString& thisMachineId) {
    int best = -1;
    std::pair<qsizetype, qsizetype> bestSize{-1, -1};  // this machine's runs in it, then all its runs
    for (int i = 0; i < series.size(); ++i) {
        const qsizetype mine = std::count_if(series[i].runs.begin(), series[i].runs.end(), [&](int run) {
            return !thisMachineId.isEmpty() && MachineIdOf(runs[run]) == thisMachineId;
        });
        const std::pair size{mine, series[i].runs.size()};
        // Pairs compare by the first member, then the second: {2, 3} beats {0, 50}. An equal pair
        // does not replace the best, so the first of equals stays. Without a machine id the first
        // member is 0 throughout and size alone decides.
        if (size > bestSize) {
            best = i;
            bestSize = size;
        }
    }
    return best;
}
