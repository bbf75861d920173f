#pragma once

#include "core/history/RunSeries.h"
#include "core/stats/Comparison.h"
#include "core/stats/EarlierSittings.h"
#include "core/stats/MedianComparison.h"
#include "core/stats/Quantiles.h"
#include "core/stats/ScalingFigure.h"
#include "core/stats/VerdictRules.h"

#include <optional>

// One series on one test's chart.
struct SeriesCell {
    bool ran = false;        // a run of the series finished the test
    int runs = 0;            // the runs that finished it, those too short to time included
    int tooShort = 0;        // of them, those timed at 0.0 s: they have no rate, so rates leave them out
    int busy = 0;            // of them, those the machine's load spoiled (BusyRuns): the figures leave them out
    int referenceBusy = 0;   // the reference series' busy runs of the test
    double variation = 0;    // the run-to-run noise of the figures kept, a fraction (RobustVariation)
    bool comparable = true;  // the same test revision as the reference series
    int revision = 0;        // of the test, as the series ran it
    // of the runs kept, in the chart's measure: % of the reference's median rate (the rate in its unit where
    // the reference has none), or seconds
    BoxFigure figure;
    std::optional<ScalingFigure> scaling;  // the all-core tests' copies
    // its median against the reference's in the chart's measure (rates or seconds); none for the reference
    std::optional<MedianRatio> ratio;
    // the all-core tests: its copies' median scaling ratio against the reference's, by the same rules
    std::optional<MedianRatio> scalingRatio;

    // The cell as its copies' scaling compares: the same runs, with the scaling ratio's verdict.
    SeriesCell ScalingCell() const {
        SeriesCell cell = *this;
        cell.ratio = scalingRatio;
        return cell;
    }
};

struct SeriesTest {
    QString key;
    QString name;
    QString unit;  // of the rate
    bool referenceRan = false;
    double referenceMedian = 0;  // the reference series' median rate, or seconds; 0 when it has none
    QList<SeriesCell> cells;     // in the order of the series
};

// The tests any series ran, each series' figure and its ratio to the reference series (an index into
// `series`), from the runs the series index, busy runs left out and the runs' sittings resampled as the rules
// say; a series of one sitting widened by the spread of its machine's earlier sittings where `earlier` holds it.
QList<SeriesTest> CompareSeries(const QList<RunRecord>& runs, const QList<RunSeries>& series, int reference,
                                CompareBy by, const VerdictRules& rules = {}, const EarlierSittings& earlier = {});

// The series' rates of the test that its verdicts rest on: runs too short to time and busy runs left out.
std::vector<double> VerdictRates(const QList<RunRecord>& runs, const RunSeries& series, const QString& key,
                                 const VerdictRules& rules);
