#pragma once

#include "core/history/RunRecord.h"

#include <QList>
#include <QString>

// Something in a run's conditions that makes its figures less comparable.
struct RunWarning {
    enum class Level { Warning, Information };
    QString key;  // names the rule in the command line's JSON ("othersBusy", ...)
    Level level = Level::Warning;
    QString detail;  // what the text names from the run
    QString text;    // in English, as the command line and its JSON give it

    bool operator==(const RunWarning&) const = default;
};

// The warnings of the run by the rule table, in the table's order; none for a run that recorded no
// conditions.
QList<RunWarning> WarningsOf(const RunRecord& run);
// The warnings as lines ("warning: ...", "note: ..."), translated where the window shows them.
QString WarningLines(const QList<RunWarning>& warnings, bool translated);
