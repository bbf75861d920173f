#pragma once

#include "core/ResultStore.h"
#include "core/memdisk/WorkFiles.h"
#include "ports/files/WorkFileSystem.h"
#include "ports/machine/Clock.h"
#include "ports/ui/MainWindowPorts.h"

// The Memory, HDD Write and HDD Read tests.
class MemDiskTests {
public:
    MemDiskTests(MainWindowPorts window, Clock& clock, WorkFileSystem& fileSystem, ResultStore& store, WorkFiles& files)
        : window_(window), clock_(clock), fileSystem_(fileSystem), store_(store), files_(files) {}
    void MemoryTest();
    void DiskWriteTest();
    void DiskReadTest();

private:
    void ShowResult(Control label, Tenths elapsed);
    template <typename Transfer>
    void TimedFileTest(TestTime& time, const WorkFileName& testFile, Control label, bool writes, Transfer transfer);

    MainWindowPorts window_;
    Clock& clock_;
    WorkFileSystem& fileSystem_;
    ResultStore& store_;
    WorkFiles& files_;
};
