#include "core/history/MachineList.h"

#include "core/history/RunIdentity.h"

#include <QHash>

#include <algorithm>

QString MachineIdOf(const RunRecord& run) { return run.machineId.isEmpty() ? DerivedMachineId(run) : run.machineId; }

QList<MachineSummary> MachinesOf(const QList<RunRecord>& runs) {
    QHash<QString, qsizetype> index;
    QList<MachineSummary> machines;
    for (const RunRecord& run : runs) {
        const QString id = MachineIdOf(run);
        auto found = index.find(id);
        if (found == index.end()) {
            found = index.insert(id, machines.size());
            MachineSummary machine;
            machine.machineId = id;
            machine.derivedId = IsDerivedMachineId(id);
            machines.append(machine);
        }
        MachineSummary& machine = machines[*found];
        ++machine.runs;
        if (machine.lastRun.isValid() && run.date < machine.lastRun) continue;
        machine.lastRun = run.date;
        machine.host = run.host;
        machine.pcName = run.pcName;
        machine.processor = run.machine.processor;
        machine.processors = run.machine.processorCount;
        machine.memoryMB = run.machine.memoryTotalMB;
        machine.os = run.machine.os;
    }
    std::stable_sort(machines.begin(), machines.end(),
                     [](const MachineSummary& a, const MachineSummary& b) { return a.lastRun > b.lastRun; });
    return machines;
}

bool MachineMatches(const MachineSummary& machine, const QString& filter) {
    for (const QString& text : {machine.machineId, machine.host, machine.pcName, machine.processor, machine.os})
        if (text.contains(filter, Qt::CaseInsensitive)) return true;
    return false;
}
