/*
 * Puts the CPU, drawing, memory, disk and all-core routines behind the one interface the engine
 * calls. The constructor hands the same run state to the routines for single tests, while
 * RunAllCores returns its result instead. Disk check, data preparation and the memory and disk
 * tests share one WorkFiles object.
 */
#pragma once

#include "core/DiskCheck.h"
#include "core/Random.h"
#include "core/RoutineSuite.h"
#include "core/RunState.h"
#include "core/cpu/AllCoreRoutines.h"
#include "core/cpu/CpuRoutines.h"
#include "core/engine/RoutinePorts.h"
#include "core/graphics/GraphicsRoutines.h"
#include "core/memdisk/MemDiskRoutines.h"
#include "core/memdisk/WorkFiles.h"

#include <optional>

// The program's own test routines, work data and disk check behind the engine. They fill `state` and tell
// the user what they must through `boxes`.
class ProgramRoutines : public RoutineSuite {
public:
    // Members are built in the order they are declared, not in the order of this list: workFiles_
    // must stay declared before memDisk_, which is given it.
    ProgramRoutines(const RoutinePorts& ports, RunState& state, Random& random, MessageBoxes& boxes)
        : boxes_(boxes),
          location_(ports.location),
          state_(state),
          cpu_(ports.frame, ports.clock, ports.threads, state),
          workFiles_(boxes, ports.frame, ports.location, state),
          memDisk_(ports.clock, ports.location.files, state, workFiles_),
          allCores_(ports.clock, ports.copies) {
        // Without a drawing window graphics_ stays empty, and Graphics() throws if a drawing test
        // is run all the same.
        if (ports.drawingWindow != nullptr)
            graphics_.emplace(MainWindowPorts{ports.drawingWindow->controls, ports.frame, boxes}, ports.clock,
                              ports.drawingWindow->drawing, state, random);
    }

    // The leading :: picks the free function; without it the name would find this member.
    void DiskCheck() override { ::DiskCheck(boxes_, location_, state_, workFiles_); }
    void PrepareMemoryData() override { workFiles_.PrepareMemoryData(); }
    void Run(TestId test) override;
    void PrepareDiskData(bool readFileNeeded) override { workFiles_.PrepareDiskData(readFileNeeded); }
    void RemoveWorkFiles() override { workFiles_.RemoveWorkFiles(); }
    TestResult RunAllCores(const TestEntry& test, int copies, const ProcessorCounts& counts) override {
        return allCores_.Run(test, copies, counts);
    }

private:
    GraphicsRoutines& Graphics();

    MessageBoxes& boxes_;
    WorkLocationPorts location_;
    // Held by reference, so the caller's state must outlive this object.
    RunState& state_;
    CpuRoutines cpu_;
    WorkFiles workFiles_;
    MemDiskRoutines memDisk_;
    AllCoreRoutines allCores_;
    std::optional<GraphicsRoutines> graphics_;
};
