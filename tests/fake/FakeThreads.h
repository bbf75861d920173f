#pragma once

#include "fake/EventLog.h"
#include "platform/WorkerThreads.h"

#include <vector>

// Runs a worker's work at once; its finish handler waits for the next message processing.
class FakeThreads : public WorkerThreads {
public:
    explicit FakeThreads(EventLog& log) : log_(log) {}
    void Start(std::function<void()> work, std::function<void()> onFinished) override {
        log_.Add(QStringLiteral("worker"));
        work();
        finished_.push_back(std::move(onFinished));
    }
    void DeliverFinished() {
        if (heldProcessings > 0) {
            --heldProcessings;
            return;
        }
        auto finished = std::move(finished_);
        finished_.clear();
        for (auto& handler : finished) handler();
    }

    // Message processings that pass before finished workers are delivered: a worker still running.
    int heldProcessings = 0;

private:
    EventLog& log_;
    std::vector<std::function<void()>> finished_;
};
