#pragma once

#include "core/memdisk/AlignedBlock.h"

#include <array>
#include <cstdint>

// The block both 100 MiB files are made of: pi as an 80-bit extended value, least significant byte
// first, repeated from the block's first byte and cut off after 65,536 bytes.
class PatternBlock : public AlignedBlock {
public:
    static constexpr std::array<std::uint8_t, 10> Pattern{0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40};
    void Fill();
};
