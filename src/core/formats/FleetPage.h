#pragma once

#include "core/history/RunRecord.h"
#include "core/stats/EarlierSittings.h"
#include "core/stats/VerdictRules.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// What a fleet page shows: the machines of the runs, each test's median against a reference machine's.
struct FleetContent {
    QString selection;  // which runs were selected, in words
    QList<RunRecord> runs;
    QString reference;  // a machine's id (or its start), host or PC name; empty: the first machine of the runs
    VerdictRules rules;
    QDateTime written;
    EarlierSittingsSource earlier = {};  // widens a machine of one sitting by its history; none: no store
};

// Whether a machine of the runs answers to the name, as FleetContent::reference takes it.
bool FleetHasMachine(const QList<RunRecord>& runs, const QString& name);

// One page: a row per machine (in the order the runs first name them) with its facts, its runs' labels and each
// test's median in its unit and against the reference machine's, marked faster, slower, within noise or inconclusive by
// the verdicts' rules, or why there is no verdict; per test a chart of every machine's median, highest first; a table
// of the runs; the runs themselves.
QByteArray FleetPage(const FleetContent& content);
