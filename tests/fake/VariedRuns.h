#pragma once

#include "core/history/RunRecord.h"

#include <QList>

// `count` complete runs of Memory and Integer, a minute apart from `firstMinute` past 05:18 UTC on 2026-12-17,
// their rates varying around the given ones by a repeating pattern of a few percent; Integer's revision as given.
inline QList<RunRecord> VariedRuns(int count, double memoryRate, double integerRate, int integerRevision = 1,
                                   int firstMinute = 0) {
    static const double Noise[] = {1.00, 1.03, 0.98, 1.01, 0.97, 1.02, 0.99};
    QList<RunRecord> runs;
    for (int i = 0; i < count; ++i) {
        const double noise = Noise[i % 7];
        RunRecord run;
        run.date = QDateTime(QDate(2026, 12, 17), QTime(5, 18), Qt::UTC).addSecs(60 * (firstMinute + i));
        run.complete = true;
        run.tests = {{"memory", 10, 1.0 / noise, memoryRate * noise, "MByte/sec", false, 1, 0},
                     {"integer", 10, 1.0 / noise, integerRate * noise, "KInOp/sec", false, integerRevision, 0}};
        runs.append(run);
    }
    return runs;
}
