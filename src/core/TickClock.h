#pragma once

#include "core/ResultStore.h"
#include "core/Tenths.h"
#include "ports/machine/Clock.h"

constexpr std::int64_t NsPerTenth = 100'000'000;

// The tick reading every test is timed by: monotonic milliseconds / 100, truncated.
inline Tenths TickNow(const Clock& clock) { return clock.NowNs() / NsPerTenth; }

// Where a test's timed part begins and ends: the tick and the precise time come from one clock reading,
// so the tenths and the nanoseconds always differ by less than one tenth.
inline void StartTiming(TTestTime& time, const Clock& clock) {
    time.StartNs = clock.NowNs();
    time.StartTick = time.StartNs / NsPerTenth;
}

inline void EndTiming(TTestTime& time, const Clock& clock) {
    const std::int64_t endNs = clock.NowNs();
    time.EndTick = endNs / NsPerTenth;
    time.Elapsed += time.EndTick - time.StartTick;
    time.PreciseNs += endNs - time.StartNs;
}
