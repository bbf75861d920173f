#pragma once

#include "core/history/RunRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One machine of the history, with the facts of its latest run.
struct MachineSummary {
    QString machineId;
    bool derivedId = false;  // the record carried none: derived from its facts
    QString host;
    QString pcName;
    QString processor;
    int processors = 0;
    std::int64_t memoryMB = 0;
    QString os;
    int runs = 0;
    QDateTime lastRun;

    bool operator==(const MachineSummary&) const = default;
};

// The machine a run was measured on: its recorded id, or one derived from its facts.
QString MachineIdOf(const RunRecord& run);
// One entry per machine, the latest run's facts, the most recently measured machine first.
QList<MachineSummary> MachinesOf(const QList<RunRecord>& runs);
// Whether the filter text (any case) appears in the machine's id, host, PC name, processor or system.
bool MachineMatches(const MachineSummary& machine, const QString& filter);
