#include "core/cpu/CopiesTogether.h"

#include <atomic>
#include <memory>

namespace {

// Each copy writes its readings into a cache line of its own, so that no copy slows another.
struct alignas(64) CopySlot {
    CopyTiming timing;
};

// Copies spin rather than sleep while parked, so that all of them wake within the same moment.
class StartBarrier {
public:
    explicit StartBarrier(int copies) : waiting_(copies) {}
    // Returns once every copy has arrived; the last one stamps the release.
    void ArriveAndWait(const Clock& clock) {
        if (waiting_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            releaseNs_ = clock.NowNs();
            released_.store(true, std::memory_order_release);
            return;
        }
        while (!released_.load(std::memory_order_acquire)) {}
    }
    std::int64_t ReleaseNs() const { return releaseNs_; }

private:
    alignas(64) std::atomic<int> waiting_;
    alignas(64) std::atomic<bool> released_{false};
    std::int64_t releaseNs_ = 0;
};

}  // namespace

CopyTimings RunCopiesTogether(CopyThreads& threads, const Clock& clock, int copies, const std::function<void()>& load) {
    const auto slots = std::make_unique<CopySlot[]>(static_cast<std::size_t>(copies));
    StartBarrier barrier(copies);
    threads.RunCopies(copies, [&](int copy) {
        const std::function<void()> own = load;  // the copy's loop state stays on its own thread's stack
        CopyTiming& timing = slots[static_cast<std::size_t>(copy)].timing;
        barrier.ArriveAndWait(clock);
        const std::int64_t cpuStart = threads.ThreadCpuNs();
        timing.startNs = clock.NowNs();
        own();
        timing.endNs = clock.NowNs();
        timing.cpuNs = threads.ThreadCpuNs() - cpuStart;
    });
    CopyTimings timings{.releaseNs = barrier.ReleaseNs(), .copies = {}};
    for (int copy = 0; copy < copies; ++copy) timings.copies.push_back(slots[static_cast<std::size_t>(copy)].timing);
    return timings;
}
