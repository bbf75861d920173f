#pragma once

#include "fake/VariedRuns.h"

// Two machines whose newest sittings, of five runs each on 2026-12-10, are compared: lab-b's Memory 8 % below
// lab-a's, which these runs alone call slower. lab-b also ran one sitting a day on the five days before, its
// Memory as much as 6 % apart from day to day: so far a sitting of lab-b may lie off, and the comparison is
// inconclusive. Integer runs alike on both, every day.
inline const QDateTime NewestSittings(QDate(2026, 12, 10), QTime(9, 0), Qt::UTC);

inline QList<RunRecord> SittingHistory() {
    static const double DayToDay[] = {1.06, 0.94, 1.04, 0.96, 1.00};
    const auto sitting = [](const QString& machine, const QDateTime& start, double memoryRate) {
        QList<RunRecord> runs = VariedRuns(5, memoryRate, 40000);
        for (int i = 0; i < runs.size(); ++i) {
            runs[i].date = start.addSecs(60 * i);
            runs[i].machineId = runs[i].host = runs[i].pcName = machine;
            runs[i].runId = QStringLiteral("%1-%2-%3").arg(machine, start.toString(QStringLiteral("MMdd"))).arg(i);
        }
        return runs;
    };
    QList<RunRecord> runs;
    for (int day = 0; day < 5; ++day)
        runs += sitting(QStringLiteral("lab-b"), NewestSittings.addDays(day - 5), 1000 * DayToDay[day]);
    return runs + sitting(QStringLiteral("lab-a"), NewestSittings, 1000) +
           sitting(QStringLiteral("lab-b"), NewestSittings, 920);
}
