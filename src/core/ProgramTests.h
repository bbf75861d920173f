#pragma once

#include "core/DiskCheck.h"
#include "core/Random.h"
#include "core/ResultStore.h"
#include "core/TestSuite.h"
#include "core/cpu/CpuTests.h"
#include "core/graphics/GraphicsTests.h"
#include "core/memdisk/MemDiskTests.h"
#include "core/memdisk/WorkFiles.h"
#include "ports/Platform.h"

// The program's own test routines, work data and disk check behind the run sequence.
class ProgramTests : public TestSuite {
public:
    ProgramTests(Platform& platform, ResultStore& store, Random& random)
        : p_(platform),
          store_(store),
          cpu_(platform, store),
          graphics_(platform, store, random),
          workFiles_(platform, store),
          memDisk_(platform, store, workFiles_) {}

    void DiskCheck() override { ::DiskCheck(p_, store_, workFiles_); }
    void PrepareMemoryData() override { workFiles_.PrepareMemoryData(); }
    void Run(TestId test) override;
    void PrepareDiskData() override { workFiles_.PrepareDiskData(); }
    void RemoveWorkFiles() override { workFiles_.RemoveWorkFiles(); }

private:
    Platform& p_;
    ResultStore& store_;
    CpuTests cpu_;
    GraphicsTests graphics_;
    WorkFiles workFiles_;
    MemDiskTests memDisk_;
};
