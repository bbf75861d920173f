#pragma once

#include <cstdint>

// Whether direct transfers of 65,536-byte blocks, at addresses and file offsets aligned to 65,536,
// suit a file whose direct-I/O alignment statx(2) reported (STATX_DIOALIGN). Without the report
// (older kernels) the transfers are tried; a refusal at write time is handled there.
constexpr bool DirectIoFits(bool reported, std::uint32_t memoryAlignment, std::uint32_t offsetAlignment) {
    constexpr std::uint32_t block = 65536;
    if (!reported) return true;
    if (offsetAlignment == 0) return false;  // the file system has no direct I/O for this file
    return memoryAlignment <= block && offsetAlignment <= block;
}
