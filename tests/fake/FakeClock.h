#pragma once

#include "fake/EventLog.h"
#include "platform/Clock.h"

// A clock that only moves when slept on or set by the test.
class FakeClock : public Clock {
public:
    explicit FakeClock(EventLog& log) : log_(log) {}
    std::int64_t NowNs() const override { return nowMs * 1'000'000 + extraNs; }
    void SleepMs(int ms) override {
        log_.Add(QStringLiteral("sleep %1").arg(ms));
        nowMs += ms;
    }
    std::int64_t nowMs = 1'000'000;
    std::int64_t extraNs = 0;  // below the millisecond, for readings between two ticks

private:
    EventLog& log_;
};
