#pragma once

#include "core/formats/ImportedRuns.h"

#include <QByteArray>

// The runs of a file of each format, told apart within it: results JSON (the command line's output or the
// Results window's export), an exported JSON array of before or a results.jsonl history; results CSV or an
// exported CSV of one row per run of before. A run with a number no measurement gives (not finite, negative,
// beyond a million seconds, or seconds and tenths more than a second apart) is left out with a warning.
ImportedRuns RunsFromJsonFile(const QByteArray& content);
ImportedRuns RunsFromCsvFile(const QByteArray& content);
