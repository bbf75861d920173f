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
        auto finished = std::move(finished_);
        finished_.clear();
        for (auto& handler : finished) handler();
    }

private:
    EventLog& log_;
    std::vector<std::function<void()>> finished_;
};
