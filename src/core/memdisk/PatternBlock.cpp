/*
 * Repeats the ten bytes; the last run stops after six.
 */
#include "core/memdisk/PatternBlock.h"

void PatternBlock::Fill() {
    std::uint8_t* bytes = Data();
    for (std::size_t offset = 0; offset < Size; ++offset) bytes[offset] = Pattern[offset % Pattern.size()];
}
