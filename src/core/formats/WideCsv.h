#pragma once

#include "core/formats/ImportedRuns.h"

#include <QList>
#include <QStringList>

// The runs of a CSV file the Results window exported before it wrote the results CSV: one row per run, the
// history object's members as columns, "machine.<member>" for the machine's facts and "<test key>.<member>"
// for each test, empty where a run did not run the test. Stored files of this layout stay importable. The records
// after the header come after `before` others of the file (which warnings count with).
ImportedRuns RunsFromWideCsv(const QList<QStringList>& rows, qsizetype before = 0);
