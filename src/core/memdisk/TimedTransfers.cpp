/*
 * Moves the data of the timed tests; 1,600 blocks of 65,536 bytes are 104,857,600 bytes, the 100
 * MiB of one work file.
 */
#include "core/memdisk/TimedTransfers.h"

void CopyBackAndForth(MemStream& a, MemStream& b) {
    for (int pass = 1; pass <= MemoryPasses; ++pass) {
        b.LoadFrom(a);
        a.LoadFrom(b);
    }
}

void WriteTestBlocks(DiskFile& file, const PatternBlock& block) {
    for (int i = 0; i < TestFileBlocks; ++i) file.Write(block.Data(), PatternBlock::Size);
}

void ReadTestBlocks(DiskFile& file, AlignedBlock& buffer) {
    for (int i = 0; i < TestFileBlocks; ++i) file.ReadFull(buffer.Data(), AlignedBlock::Size);
}
