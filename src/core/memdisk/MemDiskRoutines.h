#pragma once

#include "core/RunState.h"
#include "core/memdisk/WorkFiles.h"
#include "ports/files/WorkFileSystem.h"
#include "ports/machine/Clock.h"

// The Memory, HDD Write and HDD Read tests.
class MemDiskRoutines {
public:
    // before each timed part, so that what came before it has settled
    static constexpr int PauseBeforeMeasuringMs = 2000;

    MemDiskRoutines(Clock& clock, WorkFileSystem& fileSystem, RunState& store, WorkFiles& files)
        : clock_(clock), fileSystem_(fileSystem), store_(store), files_(files) {}
    void MemoryTest();
    void DiskWriteTest();
    void DiskReadTest();

private:
    template <typename Transfer>
    void TimedFileTest(TestTime& time, const WorkFileName& testFile, bool writes, Transfer transfer);

    Clock& clock_;
    WorkFileSystem& fileSystem_;
    RunState& store_;
    WorkFiles& files_;
};
