/*
 * Runs each copy of the work on its own thread and reads the calling thread's processor time.
 */
#include "linux/StdCopyThreads.h"

#include <thread>
#include <vector>

#include <time.h>

void StdCopyThreads::RunCopies(int copies, const std::function<void(int copy)>& work) {
    // The jthread destructors join, so the function returns only after the copies end.
    std::vector<std::jthread> threads;
    threads.reserve(static_cast<std::size_t>(copies));
    for (int copy = 0; copy < copies; ++copy) threads.emplace_back(work, copy);
}

std::int64_t StdCopyThreads::ThreadCpuNs() const {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
