#pragma once

#include "core/history/RunRecord.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Runs of the same machine (its processor and PC name), program version and test revisions.
struct RunSeries {
    QString processor;
    QString pcName;
    QString programVersion;
    QMap<QString, int> revisions;  // per test key, of the tests its runs ran (0: not recorded)
    QList<int> runs;               // indexes into the grouped runs, in their order
    int stopped = 0;               // stopped runs of this machine left out

    // "desk · Fake Processor · 1.20"
    QString Name() const;
};

// Groups the runs in order of first appearance; a stopped run joins no series unless asked.
QList<RunSeries> GroupIntoSeries(const QList<RunRecord>& runs, bool withStopped = false);
// Names that tell the series apart, as short as they can be: the PC name alone where it is unique.
QStringList SeriesNames(const QList<RunSeries>& series);
// Whether the test of the two series can be compared: both ran it with the same revision.
bool SameRevision(const RunSeries& a, const RunSeries& b, const QString& key);
