#pragma once

#include "core/history/RunRecord.h"
#include "core/stats/SeriesComparison.h"

#include <QList>
#include <QString>
#include <QStringList>

// A page's section of every run, a row each: its date, the series it belongs to (by the run's index; an empty
// name for a run left out of every series), host, PC name, labels, whether it ran to the end and each test's
// rate in its unit. Sortable by any column with the page's script, readable without.
QString RunsTableSection(const QList<RunRecord>& runs, const QStringList& seriesOfRun, const QList<SeriesTest>& tests);
