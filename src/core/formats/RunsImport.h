#pragma once

#include "core/formats/ImportedRuns.h"

#include <QByteArray>
#include <QList>

// What the import of any format shares: the runs of history lines, and the test of a run's numbers (a run with a
// number no measurement gives, not finite, negative, beyond a million seconds, seconds and tenths more than a
// second apart, or a rate more than 1 % from the one its seconds give by the test catalog's work, is left out with
// a warning). RunsFileReader reads the formats.

// The runs of lines of a history (one JSON object a line), the first of them line `firstLine` of its file.
ImportedRuns RunLines(const QList<QByteArray>& lines, qsizetype firstLine);

// The runs whose numbers can be measurements; each other one is named in a warning.
ImportedRuns PlausibleRuns(ImportedRuns imported);
