#pragma once

#include "core/ResultStore.h"
#include "core/memdisk/WorkFiles.h"
#include "ports/Platform.h"

// The Memory, HDD Write and HDD Read tests.
class MemDiskTests {
public:
    MemDiskTests(Platform& platform, ResultStore& store, WorkFiles& files) : p_(platform), store_(store), files_(files) {}
    void MemoryTest();
    void DiskWriteTest();
    void DiskReadTest();

private:
    void ShowResult(Control label, Tenths elapsed);
    template <typename Transfer>
    void TimedFileTest(TestTime& time, const WorkFileName& testFile, Control label, Transfer transfer);

    Platform& p_;
    ResultStore& store_;
    WorkFiles& files_;
};
