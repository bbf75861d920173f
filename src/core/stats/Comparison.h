#pragma once

#include "core/history/RunRecord.h"

#include <QList>
#include <QString>

#include <optional>

enum class CompareBy {
    RelativeRate,  // each run's rate as a percentage of the reference run's rate
    Seconds,       // each run's precise seconds
};

// One test across the compared runs: a value per run, in the runs' order; none where the run did not
// run the test, or, by relative rate, where its rate or the reference's rate is unknown or zero.
struct ComparedTest {
    QString key;
    QString name;
    QList<std::optional<double>> values;
    bool referenceRan = true;
    QString unit = {};                // of the rate
    QList<bool> tooShort = {};        // per run: timed at 0.0 s, so it has no rate to compare
    QList<CopyScaling> scaling = {};  // per run: how the all-core tests' copies ran together
};

// The tests that at least one of the runs ran, in run order of the tests. `reference` indexes `runs`.
QList<ComparedTest> CompareRuns(const QList<RunRecord>& runs, int reference, CompareBy by);
