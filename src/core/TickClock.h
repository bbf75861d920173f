#pragma once

#include "core/Tenths.h"
#include "platform/Clock.h"

// The tick reading every test is timed by: monotonic milliseconds / 100, truncated.
inline Tenths TickNow(const Clock& clock) { return clock.NowMs() / 100; }
