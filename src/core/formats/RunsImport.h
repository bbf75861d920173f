#pragma once

#include "core/formats/ImportedRuns.h"

#include <QByteArray>

// The runs of a file told apart by its content: results JSON (the command line's output or the Results
// window's export), results CSV, and the files of before: an exported JSON array, an exported CSV of one
// row per run, and a results.jsonl history. A run with a number no measurement gives (not finite,
// negative, beyond a million seconds, or seconds and tenths more than a second apart) is left out with
// a warning.
ImportedRuns RunsFromFile(const QByteArray& content);
