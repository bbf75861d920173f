/*
 * Keeps a fixed table of paths that a signal handler can walk without allocating or locking. A
 * slot goes from Free to Reserved before its file is created, to Known once the identity is
 * stored, and back to Free on Drop. Path and identity are written before the release store that
 * announces them, so a handler that sees the state also sees the data behind it.
 */
#include "linux/LiveWorkFiles.h"

#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <climits>
#include <cstring>

namespace {

// A run has at most a few files at once: the lock, the memory data, two test files, one scratch
// file, and those whose removal failed.
constexpr int Slots = 32;

enum State : int { Free, Reserved, Known };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX];
    LiveWorkFiles::Identity file;
};

Slot registry[Slots];

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the states");

// The state is tested first because Drop leaves the old path in a freed slot.
bool Holds(const Slot& slot, const QByteArray& path) {
    return slot.state.load(std::memory_order_acquire) != Free && std::strcmp(slot.path, path.constData()) == 0;
}

Slot* Find(const QByteArray& path) {
    for (Slot& slot : registry)
        if (Holds(slot, path)) return &slot;
    return nullptr;
}

// While a slot is Reserved, its identity may be left from an earlier file, so type and owner
// decide instead.
bool Ours(const Slot& slot, int state, const struct stat& entry) {
    if (state == Known) return entry.st_dev == slot.file.device && entry.st_ino == slot.file.inode;
    return S_ISREG(entry.st_mode) && entry.st_uid == ::geteuid();
}

}  // namespace

bool LiveWorkFiles::Reserve(const QByteArray& path) {
    // The terminating NUL needs a byte too, so a path of exactly PATH_MAX bytes is refused.
    if (path.isEmpty() || path.size() >= PATH_MAX) return false;
    // A path already registered keeps its slot and state.
    if (::Find(path)) return true;
    for (Slot& slot : registry) {
        if (slot.state.load(std::memory_order_acquire) != Free) continue;
        std::memcpy(slot.path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        slot.state.store(Reserved, std::memory_order_release);
        return true;
    }
    return false;
}

void LiveWorkFiles::Created(const QByteArray& path, Identity file) {
    Slot* slot = ::Find(path);
    if (!slot) return;
    slot->file = file;
    slot->state.store(Known, std::memory_order_release);
}

std::optional<LiveWorkFiles::Identity> LiveWorkFiles::Find(const QByteArray& path) {
    const Slot* slot = ::Find(path);
    if (!slot || slot->state.load(std::memory_order_acquire) != Known) return std::nullopt;
    return slot->file;
}

void LiveWorkFiles::Drop(const QByteArray& path) {
    if (Slot* slot = ::Find(path)) slot->state.store(Free, std::memory_order_release);
}

bool LiveWorkFiles::RemoveAllNow() noexcept {
    bool any = false;
    for (Slot& slot : registry) {
        const int state = slot.state.load(std::memory_order_acquire);
        if (state == Free) continue;
        // Set even if the file is gone or not ours: the result tells that a slot was in use, not
        // that a file was removed.
        any = true;
        struct stat entry {};
        if (::lstat(slot.path, &entry) == 0 && Ours(slot, state, entry)) ::unlink(slot.path);
    }
    return any;
}
