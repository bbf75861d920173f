#pragma once

#include "cli/RunStatistics.h"
#include "core/history/RunRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One test over the runs that finished it.
struct TestSummary {
    QString key;
    QString unit;
    int runs = 0;
    Spread seconds;
    Spread rate;
};

// Every test that finished in at least one run, in run order.
QList<TestSummary> Summarize(const QList<RunRecord>& runs);

// The results as the command line prints them; a repeated series is summed up per test in the table and in a
// "summary" beside the runs of the results JSON. Its CSV is the results CSV as it stands (RunsToCsv).
QString ResultsTable(const QList<RunRecord>& runs, bool repeated);
QByteArray ResultsJson(const QList<RunRecord>& runs, bool repeated);
