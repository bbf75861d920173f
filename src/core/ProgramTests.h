/*
 * Gathers the CPU, drawing, memory and disk tests behind the TestSuite interface. They are all
 * handed one result store, and the disk check, the data preparation and the memory and disk tests
 * work through the same WorkFiles object.
 */
#pragma once

#include "core/DiskCheck.h"
#include "core/Random.h"
#include "core/ResultStore.h"
#include "core/TestSuite.h"
#include "core/cpu/CpuTests.h"
#include "core/graphics/GraphicsTests.h"
#include "core/memdisk/MemDiskTests.h"
#include "core/memdisk/WorkFiles.h"
#include "ports/ProgramPorts.h"

// The program's own test routines, work data and disk check behind the run sequence.
class ProgramTests : public TestSuite {
public:
    // The drawing tests are always built here, so the ports must include a window. workFiles_ has
    // to stay declared before memDisk_, which receives it during construction.
    ProgramTests(const ProgramPorts& ports, ResultStore& store, Random& random)
        : boxes_(ports.window.boxes),
          location_(ports.location),
          store_(store),
          cpu_(ports.window, ports.clock, ports.threads, store),
          graphics_(ports.window, ports.clock, ports.drawing, store, random),
          workFiles_(ports.window, ports.location, store),
          memDisk_(ports.window, ports.clock, ports.location.files, store, workFiles_) {}

    // The :: reaches the free function of the same name rather than calling this member again.
    void DiskCheck() override { ::DiskCheck(boxes_, location_, store_, workFiles_); }
    void PrepareMemoryData() override { workFiles_.PrepareMemoryData(); }
    void Run(TestId test) override;
    void PrepareDiskData() override { workFiles_.PrepareDiskData(); }
    void RemoveWorkFiles() override { workFiles_.RemoveWorkFiles(); }

private:
    MessageBoxes& boxes_;
    WorkLocationPorts location_;
    ResultStore& store_;
    CpuTests cpu_;
    GraphicsTests graphics_;
    WorkFiles workFiles_;
    MemDiskTests memDisk_;
};
