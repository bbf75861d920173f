#pragma once

#include "core/history/Comparison.h"
#include "core/history/RunSeries.h"
#include "core/history/SeriesStatistics.h"

#include <optional>

// One series on one test's chart.
struct SeriesCell {
    bool ran = false;                  // a run of the series finished the test
    bool comparable = true;            // the same test revision as the reference series
    SeriesFigure figure;               // in the chart's measure: % of the reference's median rate, or seconds
    std::optional<MedianRatio> ratio;  // its median rate against the reference's; none for the reference
};

struct SeriesTest {
    QString key;
    QString name;
    bool referenceRan = false;
    QList<SeriesCell> cells;  // in the order of the series
};

// The tests any series ran, each series' figure and its ratio to the reference series (an index into
// `series`), from the runs the series index.
QList<SeriesTest> CompareSeries(const QList<RunRecord>& runs, const QList<RunSeries>& series, int reference,
                                CompareBy by);
// What the cell says beside its bar: the ratio with its interval or "within noise", the runs still
// needed, or why there is nothing to say. English, marked for translation.
QString VerdictText(const SeriesCell& cell, bool isReference);
