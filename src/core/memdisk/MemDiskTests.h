/*
 * Declares the memory and disk tests, which work on a clock, file system, result store and work
 * files handed in from outside.
 */
#pragma once

#include "core/ResultStore.h"
#include "core/memdisk/WorkFiles.h"
#include "ports/files/WorkFileSystem.h"
#include "ports/machine/Clock.h"

// The Memory, HDD Write and HDD Read tests.
class MemDiskTests {
public:
    MemDiskTests(Clock& clock, WorkFileSystem& fileSystem, ResultStore& store, WorkFiles& files)
        : clock_(clock), fileSystem_(fileSystem), store_(store), files_(files) {}
    void MemoryTest();
    void DiskWriteTest();
    void DiskReadTest();

private:
    template <typename Transfer>
    void TimedFileTest(TestTime& time, const WorkFileName& testFile, bool writes, Transfer transfer);

    // Held by reference and not owned: all four must outlive this object.
    Clock& clock_;
    WorkFileSystem& fileSystem_;
    ResultStore& store_;
    WorkFiles& files_;
};
