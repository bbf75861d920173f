#pragma once

#include "core/history/RunRecord.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A machine's median rate of one test, in the test's unit, over its runs of it.
struct TestMedian {
    QString test;
    double rate = 0;
    int runs = 0;

    bool operator==(const TestMedian&) const = default;
};

// One machine of the history, with the facts of its latest run.
struct MachineSummary {
    QString machineId;
    bool derivedId = false;  // the record carried none: derived from its facts
    QString host;            // of its latest run
    QStringList hosts;       // every host name its runs were measured under, sorted; none in older records
    QString pcName;
    QString processor;
    int processors = 0;
    std::int64_t memoryMB = 0;
    QString os;
    int runs = 0;
    QDateTime lastRun;
    QList<TestMedian> medians;  // in catalog order

    // Two host names under one id: most likely a copied system image, whose runs mix two machines.
    bool Cloned() const { return hosts.size() > 1; }
    bool operator==(const MachineSummary&) const = default;
};

// The machine a run was measured on: its recorded id, or one derived from its facts.
QString MachineIdOf(const RunRecord& run);
// One entry per machine, the latest run's facts, the most recently measured machine first.
QList<MachineSummary> MachinesOf(const QList<RunRecord>& runs);
// The facts of the machine's latest run, when this run is no older than the one it has.
void TakeLatestFacts(MachineSummary& machine, const RunRecord& run);
// The machines, the most recently measured first, their medians in catalog order.
QList<MachineSummary> NewestFirst(QList<MachineSummary> machines);
// Whether the filter text (any case) appears in the machine's id, host, PC name, processor or system.
bool MachineMatches(const MachineSummary& machine, const QString& filter);
