/*
 * Groups runs by machine id into one summary each, with the machine's latest facts and the median
 * rate of each test it ran. MachinesOf collects the rates while it walks the runs, works out the
 * medians once all are in, and leaves the ordering to NewestFirst. MachineMatches then tests a
 * finished summary against a filter text.
 */
#include "core/history/MachineList.h"

#include "core/TestCatalog.h"
#include "core/history/RunIdentity.h"
#include "core/stats/Quantiles.h"

#include <QMap>

#include <algorithm>
#include <vector>

QString MachineIdOf(const RunRecord& run) { return run.machineId.isEmpty() ? DerivedMachineId(run) : run.machineId; }

// The facts come from one run as a whole, so an empty field of a newer run replaces a filled one.
// Of runs with equal dates the one given later wins, as only an earlier date is turned away.
void TakeLatestFacts(MachineSummary& machine, const RunRecord& run) {
    if (machine.lastRun.isValid() && run.date < machine.lastRun) return;
    machine.lastRun = run.date;
    machine.host = run.host;
    machine.pcName = run.pcName;
    machine.processor = run.machine.processor;
    machine.processors = run.machine.processorCount;
    machine.memoryMB = run.machine.memoryTotalMB;
    machine.os = run.machine.os;
}

namespace {

// A test the catalog does not know gets the place TestCount, behind the known ones.
int CatalogPlace(const QString& test) {
    const TestEntry* entry = FindTest(test);
    return entry ? static_cast<int>(entry->Index()) : static_cast<int>(TestCount);
}

}  // namespace

QList<MachineSummary> NewestFirst(QList<MachineSummary> machines) {
    for (MachineSummary& machine : machines)
        std::sort(machine.medians.begin(), machine.medians.end(),
                  [](const TestMedian& a, const TestMedian& b) { return CatalogPlace(a.test) < CatalogPlace(b.test); });
    // Stable, so machines with the same last run keep the order they came in.
    std::stable_sort(machines.begin(), machines.end(),
                     [](const MachineSummary& a, const MachineSummary& b) { return a.lastRun > b.lastRun; });
    return machines;
}

QList<MachineSummary> MachinesOf(const QList<RunRecord>& runs) {
    // Maps an id to its place in both `machines` and `rates`, which must grow together. Places are
    // kept instead of references because appending can move the elements.
    QHash<QString, qsizetype> index;
    QList<MachineSummary> machines;
    QList<QMap<QString, std::vector<double>>> rates;
    for (const RunRecord& run : runs) {
        const QString id = MachineIdOf(run);
        auto found = index.find(id);
        if (found == index.end()) {
            // The size before appending is the place the new machine is about to take.
            found = index.insert(id, machines.size());
            MachineSummary machine;
            machine.machineId = id;
            machine.derivedId = IsDerivedMachineId(id);
            machines.append(machine);
            rates.append(QMap<QString, std::vector<double>>());
        }
        MachineSummary& machine = machines[*found];
        ++machine.runs;
        if (!run.host.isEmpty() && !machine.hosts.contains(run.host)) machine.hosts.append(run.host);
        for (const TestResult& test : run.tests) rates[*found][test.key].push_back(test.rate);
        TakeLatestFacts(machine, run);
    }
    // Medians need all rates of a test, so they wait until the last run is read; a test has an
    // entry only if a rate was added, so no list is empty.
    for (qsizetype i = 0; i < machines.size(); ++i) {
        machines[i].hosts.sort();
        for (auto test = rates[i].begin(); test != rates[i].end(); ++test)
            machines[i].medians.append(
                TestMedian{test.key(), Median(test.value()), static_cast<int>(test.value().size())});
    }
    return NewestFirst(machines);
}

// An empty filter matches every machine. Of the host names only the latest is searched, not the
// `hosts` list.
bool MachineMatches(const MachineSummary& machine, const QString& filter) {
    for (const QString& text : {machine.machineId, machine.host, machine.pcName, machine.processor, machine.os})
        if (text.contains(filter, Qt::CaseInsensitive)) return true;
    return false;
}
