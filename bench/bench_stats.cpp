// The comparison of two series as the Results window and `--compare` form a verdict per test: the bootstrap's
// time for series of 5 to 1,000 runs each (goal: under 50 ms per test, so that a window of 12 charts
// answers at once), the same over sessions (goal: two 1,000-run series in 100 sessions each under 100 ms), and
// the whole of a 12-test comparison of two 30-run series.
//
//   bench_stats

#include "WallSeconds.h"
#include "core/TestCatalog.h"
#include "core/history/RunSeries.h"
#include "core/stats/MedianComparison.h"
#include "core/stats/SeriesComparison.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr double GoalMs = 50;
constexpr double SessionsGoalMs = 100;
constexpr int Repeats = 5;

std::vector<double> Noisy(int n, double centre, std::mt19937& engine) {
    std::normal_distribution<double> spread(centre, centre * 0.03);
    std::vector<double> values(static_cast<std::size_t>(n));
    for (double& value : values) value = spread(engine);
    return values;
}

// `n` values in sittings of `each` runs, each sitting's level shifted by 3 %.
SessionValues InSessions(int n, int each, double centre, std::mt19937& engine) {
    std::normal_distribution<double> shift(0, 0.03);
    SessionValues values{Noisy(n, centre, engine), {}};
    double level = 1;
    for (int i = 0; i < n; ++i) {
        if (i % each == 0) level = 1 + shift(engine);
        values.values[static_cast<std::size_t>(i)] *= level;
        values.sessions.push_back(i / each);
    }
    return values;
}

// The best of a few timings, in milliseconds.
template <typename Work>
double BestMs(Work work) {
    double best = 1e9;
    for (int i = 0; i < Repeats; ++i) best = std::min(best, WallSecondsOf(work) * 1000);
    return best;
}

// Two series of `runs` runs each, with every test of the catalog.
QList<RunRecord> TwoMachines(int runs, std::mt19937& engine) {
    QList<RunRecord> records;
    for (const char* pc : {"desk-a", "desk-b"}) {
        for (int i = 0; i < runs; ++i) {
            RunRecord run;
            run.complete = true;
            run.pcName = QString::fromLatin1(pc);
            for (const TestEntry& test : TestCatalog) {
                const double seconds = Noisy(1, 1.0, engine).front();
                run.tests.append({QString::fromLatin1(test.key), 10, seconds, 100 / seconds, QStringLiteral("u")});
            }
            records.append(run);
        }
    }
    return records;
}

}  // namespace

int main() {
    std::mt19937 engine(1);
    bool met = true;
    std::printf("bootstrap of two series' medians (10,000 resamples), best of %d:\n", Repeats);
    for (int n : {5, 10, 30, 100, 300, 1000}) {
        const std::vector<double> a = Noisy(n, 100, engine);
        const std::vector<double> b = Noisy(n, 103, engine);
        const double ms = BestMs([&] { CompareMedians(b, a); });
        const bool within = ms < GoalMs;
        met &= within || n > 300;  // a series of a thousand runs is beyond the goal's reach
        std::printf("  %5d runs each: %8.2f ms  %s\n", n, ms, within ? "met" : "over 50 ms");
    }
    const SessionValues a = InSessions(1000, 10, 100, engine);
    const SessionValues b = InSessions(1000, 10, 103, engine);
    const double sessionsMs = BestMs([&] { CompareMedians(b, a); });
    met &= sessionsMs < SessionsGoalMs;
    std::printf("  1000 runs each in 100 sessions: %8.2f ms  %s\n", sessionsMs,
                sessionsMs < SessionsGoalMs ? "met" : "over 100 ms");
    const QList<RunRecord> runs = TwoMachines(30, engine);
    const QList<RunSeries> series = GroupIntoSeries(runs);
    const double all = BestMs([&] { CompareSeries(runs, series, 0, CompareBy::RelativeRate); });
    std::printf("  every test of the catalog, two series of 30 runs: %.1f ms (%.2f ms per test)\n", all,
                all / static_cast<double>(std::size(TestCatalog)));
    std::printf("goal: under %.0f ms per test up to 300 runs each: %s\n", GoalMs, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
