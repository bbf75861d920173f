#include "linux/LiveWorkFiles.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

// A run has at most a few files at once: the lock, the memory data, two test files, one scratch
// file, and those whose removal failed.
constexpr int Slots = 32;

struct Slot {
    std::atomic<bool> used{false};
    char path[PATH_MAX];
};

Slot registry[Slots];

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads the flags");

bool Holds(const Slot& slot, const QByteArray& path) {
    return slot.used.load(std::memory_order_acquire) && std::strcmp(slot.path, path.constData()) == 0;
}

}  // namespace

bool LiveWorkFiles::Add(const QByteArray& path) {
    if (path.isEmpty() || path.size() >= PATH_MAX) return false;
    for (const Slot& slot : registry)
        if (Holds(slot, path)) return true;
    for (Slot& slot : registry) {
        if (slot.used.load(std::memory_order_acquire)) continue;
        std::memcpy(slot.path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        slot.used.store(true, std::memory_order_release);
        return true;
    }
    return false;
}

void LiveWorkFiles::Drop(const QByteArray& path) {
    for (Slot& slot : registry)
        if (Holds(slot, path)) slot.used.store(false, std::memory_order_release);
}

bool LiveWorkFiles::RemoveAllNow() noexcept {
    bool any = false;
    for (Slot& slot : registry) {
        if (!slot.used.load(std::memory_order_acquire)) continue;
        ::unlink(slot.path);
        any = true;
    }
    return any;
}
