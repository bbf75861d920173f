#pragma once

#include "fake/EventLog.h"
#include "ports/machine/CopyThreads.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

// Real threads started one after another, each only once the one before has begun and has had time to
// run ahead: copies that did not wait for each other would show it. What the copies note lands in
// `events`, in the order it happened; the run is logged as "copies N".
class FakeCopyThreads : public CopyThreads {
public:
    explicit FakeCopyThreads(EventLog& log) : log_(log) {}
    void RunCopies(int copies, const std::function<void(int copy)>& work) override {
        log_.Add(QStringLiteral("copies %1").arg(copies));
        std::vector<std::jthread> threads;
        for (int copy = 0; copy < copies; ++copy) {
            std::atomic<bool> begun{false};
            threads.emplace_back([&, copy] {
                Note(QStringLiteral("started %1").arg(copy));
                begun = true;
                work(copy);
            });
            while (!begun) std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(HeadStartMs));
        }
    }
    std::int64_t ThreadCpuNs() const override { return 0; }

    void Note(const QString& event) {
        const QMutexLocker lock(&mutex_);
        events << event;
    }
    QStringList Events() {
        const QMutexLocker lock(&mutex_);
        return events;
    }

    static constexpr int HeadStartMs = 5;

private:
    EventLog& log_;
    QMutex mutex_;
    QStringList events;
};
