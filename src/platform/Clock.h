#pragma once

#include <cstdint>

// The monotonic millisecond clock and sleeping of the calling thread (no events are handled meanwhile).
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() const = 0;
    virtual void SleepMs(int ms) = 0;
};
