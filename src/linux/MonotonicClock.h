#pragma once

#include "ports/machine/Clock.h"

#include <cstdint>
#include <ctime>

// The monotonic clock's reading in nanoseconds: the one time source of the timed tests and the benchmarks.
inline std::int64_t MonotonicNowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

class MonotonicClock : public Clock {
public:
    std::int64_t NowNs() const override { return MonotonicNowNs(); }
    void SleepMs(int ms) override {
        timespec pause{ms / 1000, (ms % 1000) * 1000000L};
        while (nanosleep(&pause, &pause) != 0) {}
    }
};
