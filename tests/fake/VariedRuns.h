#pragma once

#include "core/TestCatalog.h"
#include "core/history/RunRecord.h"

#include <QList>

#include <cmath>

// The test measured at about the rate: its seconds those its work takes at that rate, its rate the one they give.
inline TestResult AtRate(TestId id, double rate, int revision) {
    const TestEntry& entry = EntryOf(id);
    const double seconds = RateOf(entry, 1) / rate;
    return {QString::fromLatin1(entry.key),
            static_cast<Tenths>(std::lround(seconds * 10)),
            seconds,
            RateOf(entry, seconds),
            QString::fromLatin1(entry.unit),
            false,
            revision,
            0};
}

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
        run.tests = {AtRate(TestId::Memory, memoryRate * noise, 1),
                     AtRate(TestId::Integer, integerRate * noise, integerRevision)};
        runs.append(run);
    }
    return runs;
}
