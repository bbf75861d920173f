#pragma once

#include "fake/EventLog.h"
#include "fake/FakeClock.h"
#include "ports/machine/WorkerThreads.h"

#include <vector>

// Runs a worker's work at once; the fake time its work spends runs beside the user-interface thread's,
// so its finish handler waits for the first message processing at which the clock has reached the
// worker's end.
class FakeThreads : public WorkerThreads {
public:
    FakeThreads(EventLog& log, FakeClock& clock) : log_(log), clock_(clock) {}
    void Start(std::function<void()> work, std::function<void()> onFinished) override {
        log_.Add(QStringLiteral("worker"));
        clock_.onWorker = true;
        clock_.workerMs = 0;
        work();
        clock_.onWorker = false;
        running_.push_back({clock_.NowNs() + clock_.workerMs * 1'000'000, std::move(onFinished)});
    }
    void DeliverFinished() {
        if (heldProcessings > 0) {
            --heldProcessings;
            return;
        }
        std::vector<std::function<void()>> finished;
        std::erase_if(running_, [&](Worker& worker) {
            if (worker.endNs > clock_.NowNs()) return false;
            finished.push_back(std::move(worker.onFinished));
            return true;
        });
        for (auto& handler : finished) handler();
    }

    // Message processings that pass before finished workers are delivered: a worker still running.
    int heldProcessings = 0;

private:
    struct Worker {
        std::int64_t endNs;
        std::function<void()> onFinished;
    };
    EventLog& log_;
    FakeClock& clock_;
    std::vector<Worker> running_;
};
