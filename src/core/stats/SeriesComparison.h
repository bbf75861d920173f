#pragma once

#include "core/history/RunSeries.h"
#include "core/stats/Comparison.h"
#include "core/stats/MedianComparison.h"
#include "core/stats/Quantiles.h"

#include <optional>

// One series on one test's chart.
struct SeriesCell {
    bool ran = false;        // a run of the series finished the test
    int runs = 0;            // the runs that finished it, those too short to time included
    bool comparable = true;  // the same test revision as the reference series
    int revision = 0;        // of the test, as the series ran it
    BoxFigure figure;        // in the chart's measure: % of the reference's median rate, or seconds
    // its median against the reference's in the chart's measure (rates or seconds); none for the reference
    std::optional<MedianRatio> ratio;
};

struct SeriesTest {
    QString key;
    QString name;
    QString unit;  // of the rate
    bool referenceRan = false;
    double referenceMedian = 0;  // the reference series' median rate, or seconds
    QList<SeriesCell> cells;     // in the order of the series
};

// The tests any series ran, each series' figure and its ratio to the reference series (an index into
// `series`), from the runs the series index; `noise` is the threshold of the verdicts, a fraction.
QList<SeriesTest> CompareSeries(const QList<RunRecord>& runs, const QList<RunSeries>& series, int reference,
                                CompareBy by, double noise = DefaultNoise);
