#pragma once

#include "core/history/RunRecord.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Runs of the same machine (its machine id), program version and test revisions. Two machines alike in every
// fact are two series; one id measured under two host names (a copied system image) stays one, flagged.
struct RunSeries {
    QString machineId;
    QStringList hosts;  // in order of appearance
    QString pcName;
    QString processor;
    QString programVersion;
    QMap<QString, int> revisions;  // per test key, of the tests its runs ran (0: not recorded)
    QList<int> runs;               // indexes into the grouped runs, in their order
    int stopped = 0;               // stopped runs of this machine left out

    // Two host names under one id: most likely a cloned image, whose runs mix two machines.
    bool Cloned() const { return hosts.size() > 1; }
    // "lab-01 · desk · Fake Processor · 1.20"; "lab-01 + lab-04 (cloned image?) · ..." for a cloned one
    QString Name() const;
};

// Groups the runs in order of first appearance; a stopped run joins no series unless asked.
QList<RunSeries> GroupIntoSeries(const QList<RunRecord>& runs, bool withStopped = false);
// Names that tell the series apart, as short as they can be: the PC name alone where it is unique.
QStringList SeriesNames(const QList<RunSeries>& series);
// Whether the test of the two series can be compared: both ran it with the same revision.
bool SameRevision(const RunSeries& a, const RunSeries& b, const QString& key);
