#pragma once

#include "core/history/RunRecord.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Runs of the same machine (its machine id), program version and test revisions. Two machines alike in every
// fact are two series; one id measured under two host names (a copied system image) stays one, flagged.
// Grouped by a tag instead, a series is the runs of one value of the tag over every machine.
struct RunSeries {
    QString machineId;
    QStringList hosts;  // in order of appearance; grouped by a tag, each machine's host or, lacking one, PC name
    QString pcName;
    QString processor;
    QString programVersion;
    QString tagKey;                // the tag the series are grouped by; empty when grouped by machine
    QString tagValue;              // its value in the series' runs; empty for the runs without the tag
    QMap<QString, int> revisions;  // per test key, of the tests its runs ran (0: not recorded)
    QList<int> runs;               // indexes into the grouped runs, in their order
    int stopped = 0;               // stopped runs of this machine left out

    // Two host names under one machine's id: most likely a cloned image, whose runs mix two machines.
    bool Cloned() const { return tagKey.isEmpty() && hosts.size() > 1; }
    // "lab-01 · desk · Fake Processor · 1.20"; "lab-01 + lab-04 (cloned image?) · ..." for a cloned one;
    // "kernel=6.1 · 3 machines" grouped by a tag
    QString Name() const;
    // What tells the series apart from the others of any listing of the same runs, for keeping a choice.
    QString Key() const;
};

// Groups the runs in order of first appearance; a stopped run joins no series unless asked. Given a tag's key,
// the runs of each of its values are a series, whatever machine ran them; those without the tag are one more.
QList<RunSeries> GroupIntoSeries(const QList<RunRecord>& runs, bool withStopped = false,
                                 const QString& tagKey = QString());
// The keys of the tags the runs carry, sorted.
QStringList TagKeysOf(const QList<RunRecord>& runs);
// Names that tell the series apart, as short as they can be: the PC name alone where it is unique.
QStringList SeriesNames(const QList<RunSeries>& series);
// Whether the test of the two series can be compared: both ran it with the same revision.
bool SameRevision(const RunSeries& a, const RunSeries& b, const QString& key);
// The series to compare the others with when no one chose: the one holding most runs of this machine (the
// largest of them), else the largest; the first of equals. -1 without series.
int DefaultReference(const QList<RunRecord>& runs, const QList<RunSeries>& series, const QString& thisMachineId);
