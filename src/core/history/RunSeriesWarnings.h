#pragma once

#include "core/history/RunSeries.h"

#include <QList>
#include <QString>

// A series' warnings in one line, each named once with how many of its runs it concerned: "34 of 34 runs:
// other programs busy, virtual machine (kvm); 2 of 34 runs: on battery"; empty when its runs had none.
// Notes are left out but for the virtual machine. Translated: the window shows it.
QString SeriesWarnings(const QList<RunRecord>& runs, const RunSeries& series);
