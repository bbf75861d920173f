#pragma once

#include "core/formats/ResultFormats.h"
#include "core/history/RunRecord.h"
#include "core/stats/Spread.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One test over the runs that finished it.
struct TestSummary {
    QString key;
    QString unit;
    int runs = 0;
    Spread seconds;
    Spread rate;
    bool compressed = false;  // some run's file was compressed by the file system
    int outliers = 0;         // runs whose seconds lie far from the others'
    // The all-core tests: how their copies scaled against one copy (CopyScaling::ratio) over the runs, and
    // every distinct warning of those runs once, in the order they came.
    std::optional<Spread> scaling;
    QStringList warnings;
};

// Every test that finished in at least one run, in run order.
QList<TestSummary> Summarize(const QList<RunRecord>& runs);

// The results as the command line prints them: the table without a format, else the format's file. A repeated
// series is summed up per test in the table and in a "summary" beside the runs of the results JSON (an all-core
// test's entry adding its "scaling" and "warnings"), which carries each run's warnings in "warnings": {"run"
// (from 1), "key", "level", "text"}.
QByteArray ResultsOutput(const QList<RunRecord>& runs, bool repeated, const ResultFormat* format);
QString ResultsTable(const QList<RunRecord>& runs, bool repeated);
// The runs' warnings for standard error, after the results, and with several runs those of the
// summary (a spread above 5 % or outliers); empty where there are none.
QString WarningsText(const QList<RunRecord>& runs);
