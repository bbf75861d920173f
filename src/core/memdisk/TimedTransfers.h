#pragma once

#include "core/memdisk/AlignedBlock.h"
#include "core/memdisk/DiskFile.h"
#include "core/memdisk/MemStream.h"
#include "core/memdisk/PatternBlock.h"

// The timed parts of the Memory, HDD Write and HDD Read tests, also run by the benchmark.
constexpr int MemoryPasses = 512;
constexpr int TestFileBlocks = 1600;

// 512 passes of two whole-stream loads: B from A, then A from B.
void CopyBackAndForth(MemStream& a, MemStream& b);
// The block 1,600 times, one after the other from the file's current position.
void WriteTestBlocks(DiskFile& file, const PatternBlock& block);
// 1,600 blocks into the buffer, whose content is discarded.
void ReadTestBlocks(DiskFile& file, AlignedBlock& buffer);
