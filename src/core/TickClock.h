#pragma once

#include "core/RunState.h"
#include "core/Tenths.h"
#include "core/TimedPartWatcher.h"
#include "ports/machine/Clock.h"

constexpr std::int64_t NsPerTenth = 100'000'000;

// The tick reading every test is timed by: monotonic milliseconds / 100, truncated.
inline Tenths TickNow(const Clock& clock) { return clock.NowNs() / NsPerTenth; }

// Where a test's timed part begins and ends: the tick and the precise time come from one clock reading,
// so the tenths and the nanoseconds always differ by less than one tenth. The watcher reads the machine
// outside the clock readings, never inside the timed part.
inline void StartTiming(TestTime& time, const Clock& clock, TimedPartWatcher* watcher) {
    if (watcher) watcher->TimedPartStarts();
    time.startNs = clock.NowNs();
    time.startTick = time.startNs / NsPerTenth;
}

inline void EndTiming(TestTime& time, const Clock& clock, TimedPartWatcher* watcher) {
    const std::int64_t endNs = clock.NowNs();
    time.endTick = endNs / NsPerTenth;
    time.elapsed += time.endTick - time.startTick;
    time.preciseNs += endNs - time.startNs;
    if (watcher) watcher->TimedPartEnded(endNs - time.startNs);
}
