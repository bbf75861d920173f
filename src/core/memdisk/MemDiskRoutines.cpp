#include "core/memdisk/MemDiskRoutines.h"

#include "core/TickClock.h"
#include "core/memdisk/NamedFileError.h"
#include "core/memdisk/TimedTransfers.h"

#include <cerrno>

void MemDiskRoutines::MemoryTest() {
    clock_.SleepMs(PauseBeforeMeasuringMs);
    TestTime& time = store_.Time(TestId::Memory);
    StartTiming(time, clock_, store_.timedPartWatcher);
    CopyBackAndForth(files_.MemStreamA(), files_.MemStreamB());
    EndTiming(time, clock_, store_.timedPartWatcher);
}

// The disk tests' timed part: the pause, then opening, moving every block and closing the test file. A
// file it writes is checked after the timed part; the read test's file was checked when it was prepared.
template <typename Transfer>
void MemDiskRoutines::TimedFileTest(TestTime& time, const WorkFileName& testFile, bool writes, Transfer transfer) {
    clock_.SleepMs(PauseBeforeMeasuringMs);
    StartTiming(time, clock_, store_.timedPartWatcher);
    transfer(testFile);
    EndTiming(time, clock_, store_.timedPartWatcher);
    if (writes) time.stored = files_.Stored(testFile);
    files_.RemoveIfExists(testFile);
}

void MemDiskRoutines::DiskWriteTest() {
    files_.ScratchPass();
    PatternBlock block;
    block.Fill();
    files_.CreateUncompressed(files_.WorkFile(6));
    TimedFileTest(store_.Time(TestId::DiskWrite), files_.WorkFile(6), true, [&](const WorkFileName& testFile) {
        DiskFile file = files_.OpenUnbuffered(testFile);
        WriteTestBlocks(file, block);
        file.Close();
    });
}

void MemDiskRoutines::DiskReadTest() {
    files_.ScratchPass();
    const WorkFileName& readFile = files_.WorkFile(3);
    // the write-through open would create a missing file, and the test would time reading nothing
    if (!fileSystem_.Exists(readFile.path))
        throw NamedFileError("Reading", readFile.name, PlatformError::FromErrno(ENOENT));
    AlignedBlock buffer;
    TimedFileTest(store_.Time(TestId::DiskRead), readFile, false, [&](const WorkFileName& testFile) {
        DiskFile file = files_.OpenWriteThrough(testFile);
        ReadTestBlocks(file, buffer);
        file.Close();
    });
}
