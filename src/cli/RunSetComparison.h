#pragma once

#include "cli/CliOptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What --compare prints, and how the program ends.
struct RunSetComparison {
    QByteArray output;
    QStringList notes;          // runs of the files that could not be read
    QString error;              // a file that cannot be read or holds no run: nothing was compared
    int exitCode = ExitAllRan;  // ExitSlower with --fail-if-slower when a test is slower
};

// Reads the two files of --compare (in any format the program reads) and compares the candidate's runs with
// the baseline's test by test: a table of verdicts in words, or with --format json one object
// {"resultsFormat", "program", "programVersion", "comparison": {"baseline": {"file", "runs"}, "candidate": {...},
// "noise", "tests": [{"test", "unit", "baselineRuns", "candidateRuns", "ratio", "ciLow", "ciHigh",
// "verdict"}]}} where ratio is the candidate's median rate over the baseline's, null where unknown.
RunSetComparison CompareRunFiles(const CliOptions& options);
