#pragma once

#include "core/memdisk/TimedTransfers.h"

#include <chrono>
#include <cstring>
#include <vector>

// The Memory test's data: one stream of 102 records of 10,240 bytes, copied there and back 512 times.
constexpr std::size_t MemoryBlock = 1'044'480;
constexpr double MemoryCopies = 2.0 * MemoryPasses;

// The same copies with plain memcpy between two buffers; returns the seconds they took.
inline double PlainCopies() {
    std::vector<char> a(MemoryBlock, 0);
    std::vector<char> b(MemoryBlock, 0);
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < MemoryPasses; ++pass) {
        std::memcpy(b.data(), a.data(), MemoryBlock);
        std::memcpy(a.data(), b.data(), MemoryBlock);
    }
    asm volatile("" : : "r"(a.data()), "r"(b.data()) : "memory");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
