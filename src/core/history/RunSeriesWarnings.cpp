/*
 * Sums up the warnings of a series' runs in one translated line. SeriesWarnings tallies them by
 * key, sorts the tallies by how many runs they concern, and joins those with equal counts into one
 * phrase. The run list must be the one the series was grouped from, since the series only holds
 * indexes into it.
 */
#include "core/history/RunSeriesWarnings.h"

#include "core/conditions/RunWarnings.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

const QString VirtualMachine = QStringLiteral("virtualMachine");

// Each warning in a few words: the line names many at once.
QString ShortName(const QString& key) {
    // The table keeps the untranslated texts and is built once; translating at each lookup lets a
    // language installed later take effect. A key not listed here is shown as it is.
    static const QHash<QString, const char*> names{
        {QStringLiteral("othersBusy"), QT_TRANSLATE_NOOP("RunSeries", "other programs busy")},
        {QStringLiteral("governor"), QT_TRANSLATE_NOOP("RunSeries", "frequency governor not \"performance\"")},
        {QStringLiteral("battery"), QT_TRANSLATE_NOOP("RunSeries", "on battery")},
        {QStringLiteral("throttled"), QT_TRANSLATE_NOOP("RunSeries", "throttled for heat")},
        {QStringLiteral("swapped"), QT_TRANSLATE_NOOP("RunSeries", "swapping")},
        {QStringLiteral("highLoad"), QT_TRANSLATE_NOOP("RunSeries", "high load at the start")},
        {QStringLiteral("compressed"), QT_TRANSLATE_NOOP("RunSeries", "compressed disk files")},
        {QStringLiteral("memoryFileSystem"), QT_TRANSLATE_NOOP("RunSeries", "memory file system")},
        {VirtualMachine, QT_TRANSLATE_NOOP("RunSeries", "virtual machine")},
    };
    const auto found = names.constFind(key);
    return found == names.constEnd() ? key : QCoreApplication::translate("RunSeries", *found);
}

struct Counted {
    QString key;
    int runs = 0;
    QStringList details = {};  // the virtual machines named
};

QString Label(const Counted& warning) {
    QString label = ShortName(warning.key);
    if (warning.key == VirtualMachine && !warning.details.isEmpty())
        label += QStringLiteral(" (%1)").arg(warning.details.join(QStringLiteral(", ")));
    return label;
}

}  // namespace

QString SeriesWarnings(const QList<RunRecord>& runs, const RunSeries& series) {
    QList<Counted> counted;  // in the rules' order as the runs met them
    for (int index : series.runs)
        for (const RunWarning& warning : WarningsOf(runs[index])) {
            if (warning.level != RunWarning::Level::Warning && warning.key != VirtualMachine) continue;
            auto found =
                std::find_if(counted.begin(), counted.end(), [&](const Counted& c) { return c.key == warning.key; });
            if (found == counted.end()) found = counted.insert(counted.end(), Counted{warning.key});
            // Adds one per warning, so the number is one of runs only as long as WarningsOf gives
            // a key at most once for a run.
            ++found->runs;
            if (warning.key == VirtualMachine && !warning.detail.isEmpty() && !found->details.contains(warning.detail))
                found->details << warning.detail;
        }
    // Stable, so that warnings with equal counts stay in the order they were first met.
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Counted& a, const Counted& b) { return a.runs > b.runs; });
    const int all = static_cast<int>(series.runs.size());
    QStringList groups;
    // The inner loop moves i on, and does so at least once because counted[i] matches its own
    // count. Counts of 5, 5 and 2 give two phrases, the first with two labels.
    for (qsizetype i = 0; i < counted.size();) {
        QStringList labels;
        const int runsOf = counted[i].runs;
        for (; i < counted.size() && counted[i].runs == runsOf; ++i) labels << Label(counted[i]);
        groups << QCoreApplication::translate("RunSeries", "%1 of %n run(s): %2", nullptr, all)
                      .arg(runsOf)
                      .arg(labels.join(QStringLiteral(", ")));
    }
    return groups.join(QStringLiteral("; "));
}
