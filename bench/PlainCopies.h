#pragma once

#include "WallSeconds.h"
#include "core/memdisk/TimedTransfers.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

// The Memory test's data: one stream of 102 records of 10,240 bytes, copied there and back 512 times.
constexpr std::size_t MemoryBlock = 1'044'480;
constexpr double MemoryCopies = 2.0 * MemoryPasses;
constexpr std::size_t MemoryCapacity = 1'048'576;  // the stream's buffer: the block rounded up to 8,192 bytes

struct AlignedRelease {
    void operator()(std::uint8_t* bytes) const { ::operator delete (bytes, std::align_val_t{64}); }
};
using CopyBuffer = std::unique_ptr<std::uint8_t, AlignedRelease>;

inline CopyBuffer NewCopyBuffer() {
    return CopyBuffer(static_cast<std::uint8_t*>(::operator new (MemoryCapacity, std::align_val_t{64})));
}

// The same copies with memcpy: the second buffer, of the stream's capacity, is taken inside the timed part
// and released after it, as the test's is. secondsOf times the work it is given.
template <typename SecondsOf>
double PlainCopies(SecondsOf secondsOf) {
    const CopyBuffer a = NewCopyBuffer();
    std::memset(a.get(), 0, MemoryBlock);
    CopyBuffer b;
    return secondsOf([&] {
        b = NewCopyBuffer();
        for (int pass = 0; pass < MemoryPasses; ++pass) {
            std::memcpy(b.get(), a.get(), MemoryBlock);
            std::memcpy(a.get(), b.get(), MemoryBlock);
        }
        asm volatile("" : : "r"(a.get()), "r"(b.get()) : "memory");
    });
}
