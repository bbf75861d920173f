#pragma once

#include "core/history/RunSeries.h"
#include "core/stats/SeriesComparison.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

// What a comparison page shows: series of runs compared test by test against a reference series by rate.
struct ComparisonContent {
    QString subject;          // what is compared: "b.json against a.json"
    QList<RunRecord> runs;    // every run the page holds
    QList<RunSeries> series;  // of `runs`, in the order of the tests' cells
    QStringList names;        // of the series, as the verdicts name them
    int reference = 0;
    QList<SeriesTest> tests;  // the series compared by rate with the rules below
    VerdictRules rules;
    QDateTime written;
};

// One page: the header, the machines side by side with what differs marked, each series' warnings, per test its
// box plots, verdicts (worded as everywhere else) and figures, a table of all runs, and the runs themselves.
QByteArray ComparisonPage(const ComparisonContent& content);

// The page of the runs grouped into series (the series of the first run the reference), compared with the
// default threshold: the web page format's writer.
QByteArray RunsPage(const QList<RunRecord>& runs, const QJsonObject& more);
