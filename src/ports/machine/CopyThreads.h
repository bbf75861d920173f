#pragma once

#include <cstdint>
#include <functional>

// Copies of one piece of work, each on a thread of its own.
class CopyThreads {
public:
    virtual ~CopyThreads() = default;
    // Starts `copies` threads, thread i running work(i), and returns once every one has ended.
    virtual void RunCopies(int copies, const std::function<void(int copy)>& work) = 0;
    // The processor time the calling thread has used, in nanoseconds.
    virtual std::int64_t ThreadCpuNs() const = 0;
};
