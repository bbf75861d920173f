#pragma once

#include "core/formats/ImportedRuns.h"

#include <QByteArray>

// The runs of a file told apart by its content: results JSON (the command line's output or the Results
// window's export), results CSV, and the files of before: an exported JSON array, an exported CSV of one
// row per run, and a results.jsonl history.
ImportedRuns RunsFromFile(const QByteArray& content);
