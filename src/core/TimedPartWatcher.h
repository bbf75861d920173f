#pragma once

#include <cstdint>

// Told where each timed part of a test begins and ends, so that what the rest of the machine did can be
// read over the measured time alone, not over a routine's pauses and preparations.
class TimedPartWatcher {
public:
    virtual ~TimedPartWatcher() = default;
    virtual void TimedPartStarts() = 0;
    virtual void TimedPartEnded(std::int64_t ns) = 0;
};
