#pragma once

#include "cli/CliOptions.h"
#include "core/history/RunRecord.h"
#include "core/history/RunStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// What --compare prints, and how the program ends.
struct RunSetComparison {
    QByteArray output;
    QStringList notes;          // runs of the files that could not be read
    QString error;              // a file that cannot be read or holds no run: nothing was compared
    int exitCode = ExitAllRan;  // ExitSlower with --fail-if-slower when a test is slower
};

// The store, opened when first asked for; raises PlatformError where it cannot be.
using OpenStore = std::function<const RunStore&()>;

// Reads the two run sets of --compare and compares the candidate's runs with the baseline's test by test: a
// table of verdicts in words, or with --format json one object {"resultsFormat", "program", "programVersion",
// "comparison": {"baseline": {"file" or "selection", "runs"}, "candidate": {...}, "noise", "maxBusy",
// "includeBusy", "tests": [{"test", "unit", "baselineRuns", "candidateRuns", "ratio", "ciLow", "ciHigh",
// "verdict", "sessions", "earlierSessions", "leftOut", "noise" (each {"baseline", "candidate"}), "resolvable",
// "runsNeeded", "sessionsNeeded", "caveats"}]}} where ratio is the candidate's median rate over the baseline's, null
// where unknown; resolvable and runsNeeded (sessionsNeeded where both sides span several sessions) are set for an
// inconclusive verdict alone. A set is a file of runs in any format the program reads, or "machine:ID|HOST|NAME": that
// machine's stored runs (with --since and --last); each run counts once in a set, and the notes name the runs repeated
// and those both sets hold. Where a set selects stored runs, a set of one session is widened by the spread of its
// machine's earlier sessions in the store (earlierSessions: how many), as the Results window widens it.
RunSetComparison CompareRunSets(const CliOptions& options, const OpenStore& store);
