#pragma once

#include "core/history/RunRecord.h"

#include <QList>

// Runs of one machine that start less than this far apart, without a recorded sitting, count as one sitting.
inline constexpr qint64 SessionGapSeconds = qint64{15} * 60;

// The sitting of each run, as a number from 0 shared by the runs of one sitting: the recorded session where the
// run has one, else the machine's runs (by machine id) chained by starts less than SessionGapSeconds apart.
QList<int> SessionOfEachRun(const QList<RunRecord>& runs);

// What tells a run's sitting, for runs whose records are not kept whole.
struct SittingKey {
    QString machineId;
    QString session;
    QDateTime date;
};

// As SessionOfEachRun, from the runs' keys.
QList<int> SessionOfEach(const QList<SittingKey>& runs);
