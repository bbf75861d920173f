/*
 * Measures how much a machine's results varied between sittings before a given start. Starts picks
 * the series that are one sitting of one machine, and Read then takes each such start, streams the
 * machine's earlier runs, groups them into sittings and stores one spread per test. Of looks the
 * result up by the start's run id and the test. Rates refer to their run by its place in the list
 * of keys, so keys and sittings must stay in step.
 */
#include "core/stats/EarlierSittings.h"

#include "core/history/MachineList.h"
#include "core/history/RunIdentity.h"
#include "core/history/RunSessions.h"
#include "core/stats/BusyRuns.h"
#include "core/stats/Quantiles.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int Chunk = 100;

// The machine's runs before the start, as far as their sittings and rates go: the start's own sitting is
// the last key, so that the runs chained to it by time fall into it.
struct EarlierRuns {
    QList<SittingKey> keys;
    QHash<QString, std::vector<std::pair<int, double>>> rates;  // by test: the run's place in `keys`, its rate
};

EarlierRuns ReadEarlier(const RunStore& store, const SittingStart& start, const VerdictRules& rules) {
    EarlierRuns earlier;
    RunQuery query;
    query.machineIds = {start.machineId};
    // The query only narrows the stream; the date and machine are checked again for each run
    // below, where a run dated exactly at the start is left out.
    query.untilUtc = UtcText(start.date);
    query.last = EarlierSittings::MostRuns;
    store.Stream(query, Chunk, [&](StoredRuns&& chunk) {
        for (const RunRecord& run : chunk.runs) {
            // Runs that share the start's recorded session are dropped by name here; an empty
            // session matches nothing, and such runs are left to the grouping by time.
            const bool sameSitting = !start.session.isEmpty() && run.session == start.session;
            if (sameSitting || run.date >= start.date || MachineIdOf(run) != start.machineId) continue;
            // Taken before the append, so it is the index of this run's own key. The key is added
            // even if all the run's tests are then left out, which keeps the run in the grouping
            // into sittings.
            const int place = static_cast<int>(earlier.keys.size());
            earlier.keys.append({start.machineId, run.session, run.date});
            for (const TestResult& test : run.tests)
                if (test.rate > 0 && !LeftOutAsBusy(run, test, rules))
                    earlier.rates[test.key].emplace_back(place, test.rate);
        }
    });
    earlier.keys.append({start.machineId, start.session, start.date});
    return earlier;
}

// The sample standard deviation of the logarithms of each earlier sitting's median rate.
SittingSpread SpreadOf(const std::vector<std::pair<int, double>>& rates, const QList<int>& sittings) {
    // Relies on ReadEarlier having appended the start's key last. Rates whose run fell into that
    // sitting are skipped below, as they are not earlier history.
    const int own = sittings.back();
    std::map<int, std::vector<double>> bySitting;
    for (const auto& [place, rate] : rates)
        if (sittings[place] != own) bySitting[sittings[place]].push_back(rate);
    std::vector<double> logs;
    // One median per sitting gives a sitting of many runs no more weight than a sitting of one.
    // The logarithm is defined because ReadEarlier keeps only rates above 0.
    for (const auto& [sitting, values] : bySitting) logs.push_back(std::log(Median(values)));
    SittingSpread spread{static_cast<int>(logs.size()), 0};
    // A single sitting has no spread, and the division by size - 1 below would be by zero; the
    // count is still reported.
    if (spread.sittings < 2) return spread;
    double mean = 0;
    for (double value : logs) mean += value / static_cast<double>(logs.size());
    double squares = 0;
    for (double value : logs) squares += (value - mean) * (value - mean);
    // Sitting medians of 100 and 110 have logarithms 0.0953 apart, which gives a spread of about
    // 0.067, or roughly 7 %.
    spread.spread = std::sqrt(squares / static_cast<double>(logs.size() - 1));
    return spread;
}

// The series' first run, where all its runs are one sitting of one machine.
std::optional<SittingStart> SingleSitting(const QList<RunRecord>& runs, const QList<int>& sessions,
                                          const RunSeries& series) {
    if (series.runs.isEmpty()) return std::nullopt;
    const int first = series.runs.front();
    const QString machine = MachineIdOf(runs[first]);
    int earliest = first;
    // Every run must match the first in sitting and machine, or the series has no start. The
    // earliest date is searched for, so the series need not be in time order.
    for (int index : series.runs) {
        if (sessions[index] != sessions[first] || MachineIdOf(runs[index]) != machine) return std::nullopt;
        if (runs[index].date < runs[earliest].date) earliest = index;
    }
    const RunRecord& run = runs[earliest];
    return SittingStart{run.runId, machine, run.session, run.date};
}

}  // namespace

QList<std::optional<SittingStart>> EarlierSittings::Starts(const QList<RunRecord>& runs,
                                                           const QList<RunSeries>& series) {
    const QList<int> sessions = SessionOfEachRun(runs);
    QList<std::optional<SittingStart>> starts;
    // Series without a start still add a nullopt, so the result has the same indexes as the
    // series.
    for (const RunSeries& one : series) starts.append(SingleSitting(runs, sessions, one));
    return starts;
}

EarlierSittings EarlierSittings::Read(const RunStore& store, const QList<std::optional<SittingStart>>& starts,
                                      const VerdictRules& rules) {
    EarlierSittings read;
    for (const std::optional<SittingStart>& start : starts) {
        // Series that begin with the same run share one entry, and the store is read for it once.
        if (!start || read.spreads_.contains(start->runId)) continue;
        const EarlierRuns earlier = ReadEarlier(store, *start, rules);
        const QList<int> sittings = SessionOfEach(earlier.keys);
        // This creates the entry even when no earlier rates were found, so Empty() then returns
        // false.
        QHash<QString, SittingSpread>& spreads = read.spreads_[start->runId];
        for (auto test = earlier.rates.cbegin(); test != earlier.rates.cend(); ++test)
            spreads.insert(test.key(), SpreadOf(test.value(), sittings));
    }
    return read;
}

SittingSpread EarlierSittings::Of(const SittingStart& start, const QString& test) const {
    // An unknown run id or test yields a default-constructed spread and adds nothing to the hash.
    return spreads_.value(start.runId).value(test);
}
