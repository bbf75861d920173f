#pragma once

#include "core/history/RunSeries.h"
#include "core/history/RunStore.h"
#include "core/stats/MedianComparison.h"
#include "core/stats/VerdictRules.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The first run of a series whose runs are one sitting: where its machine's earlier sittings end.
struct SittingStart {
    QString runId;
    QString machineId;
    QString session;  // recorded, or empty
    QDateTime date;
};

// How far apart the earlier sittings of the machines lay, test by test, for the series of a comparison that
// rest on a single sitting: read from a store, so that every view of the same runs widens their verdicts alike.
class EarlierSittings {
public:
    static constexpr int MostRuns = 500;  // the newest earlier runs of a machine read: its recent history

    // The sitting of each series that is one sitting of one machine; nullopt for the others.
    static QList<std::optional<SittingStart>> Starts(const QList<RunRecord>& runs, const QList<RunSeries>& series);
    // The spreads before each start, their busy runs left out as the rules say. Raises PlatformError where the
    // store fails.
    static EarlierSittings Read(const RunStore& store, const QList<std::optional<SittingStart>>& starts,
                                const VerdictRules& rules);

    // The spread of the test over the sittings before the start, and how many ran it.
    SittingSpread Of(const SittingStart& start, const QString& test) const;
    // Whether nothing was read: no series of one sitting, or none asked.
    bool Empty() const { return spreads_.isEmpty(); }

private:
    QHash<QString, QHash<QString, SittingSpread>> spreads_;  // by the start's run id, then by test
};

// Reads the earlier sittings before the starts, where a view has a store to read them from.
using EarlierSittingsSource = std::function<EarlierSittings(const QList<std::optional<SittingStart>>& starts)>;
