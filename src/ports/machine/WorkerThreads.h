#pragma once

#include <functional>

// Worker threads at normal priority. The finish handler runs later on the user-interface thread,
// while that thread processes its messages.
class WorkerThreads {
public:
    virtual ~WorkerThreads() = default;
    virtual void Start(std::function<void()> work, std::function<void()> onFinished) = 0;
};
