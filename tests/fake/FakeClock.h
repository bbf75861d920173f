#pragma once

#include "fake/EventLog.h"
#include "ports/machine/Clock.h"

#include <functional>

// A clock that only moves when slept on, set by the test, or charged for work.
class FakeClock : public Clock {
public:
    explicit FakeClock(EventLog& log) : log_(log) {}
    std::int64_t NowNs() const override { return nowMs * 1'000'000 + extraNs + (unseenWorkNs ? unseenWorkNs() : 0); }
    void SleepMs(int ms) override {
        log_.Add(QStringLiteral("sleep %1").arg(ms));
        nowMs += ms;
    }
    // A piece of work that takes fake time, logged as "load NAME MS ms on ui" (or "on worker"). On the
    // user-interface thread the clock moves on; a worker runs beside it, so its time is kept apart
    // (see FakeThreads).
    void Spend(const QString& load, int ms) {
        log_.Add(QStringLiteral("load %1 %2 ms on %3").arg(load).arg(ms).arg(onWorker ? "worker" : "ui"));
        if (onWorker)
            workerMs += ms;
        else
            nowMs += ms;
    }

    std::int64_t nowMs = 1'000'000;
    std::int64_t extraNs = 0;  // below the millisecond, for readings between two ticks
    // Work done by code that cannot charge the clock itself, in fake nanoseconds so far (for example the
    // bytes some copies have moved, at a chosen rate); every reading includes it.
    std::function<std::int64_t()> unseenWorkNs;
    bool onWorker = false;      // a worker's work is running
    std::int64_t workerMs = 0;  // the running worker's time so far

private:
    EventLog& log_;
};
