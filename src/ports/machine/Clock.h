#pragma once

#include <cstdint>

// The monotonic clock in nanoseconds and sleeping of the calling thread (no events are handled meanwhile).
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowNs() const = 0;
    virtual void SleepMs(int ms) = 0;
};
