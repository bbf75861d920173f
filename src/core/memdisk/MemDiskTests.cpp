/*
 * Times copying between two memory streams, writing a test file and reading one. Each test does
 * its preparation and a two-second pause before taking the start tick, and updates its label only
 * after the end tick, so that drawing stays outside the measurement.
 */
#include "core/memdisk/MemDiskTests.h"

#include "core/SecondsText.h"
#include "core/TickClock.h"
#include "core/memdisk/TimedTransfers.h"

namespace {

constexpr int PauseBeforeMeasuringMs = 2000;

}  // namespace

void MemDiskTests::ShowResult(Control label, Tenths elapsed) {
    p_.controls.SetText(label, SecondsText(elapsed));
    p_.frame.RepaintNow();
    p_.frame.ProcessMessages();
}

void MemDiskTests::MemoryTest() {
    p_.clock.SleepMs(PauseBeforeMeasuringMs);
    TTestTime& time = store_.MemoryTime;
    time.StartTick = TickNow(p_.clock);
    CopyBackAndForth(files_.MemStreamA(), files_.MemStreamB());
    time.EndTick = TickNow(p_.clock);
    time.Elapsed = time.EndTick - time.StartTick;
    ShowResult(Control::KMemory, time.Elapsed);
}

void MemDiskTests::WriteTest() {
    files_.ScratchPass();
    PatternBlock block;
    block.Fill();
    p_.clock.SleepMs(PauseBeforeMeasuringMs);
    const WorkFileName& testFile = files_.WorkFile(6);
    TTestTime& time = store_.WriteTime;
    time.StartTick = TickNow(p_.clock);
    {
        // The file is closed before the end tick, so the work of Close counts: a file that fell
        // back to the cache is flushed to disk there.
        DiskFile file = files_.OpenUnbuffered(testFile);
        WriteTestBlocks(file, block);
        file.Close();
    }
    time.EndTick = TickNow(p_.clock);
    time.Elapsed += time.EndTick - time.StartTick;
    files_.RemoveIfExists(testFile.path);
    ShowResult(Control::KWrite3, time.Elapsed);
}

void MemDiskTests::ReadTest() {
    files_.ScratchPass();
    AlignedBlock buffer;
    p_.clock.SleepMs(PauseBeforeMeasuringMs);
    const WorkFileName& testFile = files_.WorkFile(3);
    TTestTime& time = store_.ReadTime;
    time.StartTick = TickNow(p_.clock);
    {
        DiskFile file = files_.OpenWriteThrough(testFile);
        ReadTestBlocks(file, buffer);
        file.Close();
    }
    time.EndTick = TickNow(p_.clock);
    time.Elapsed += time.EndTick - time.StartTick;
    // The file is gone after this, so it has to be prepared again before another read test.
    files_.RemoveIfExists(testFile.path);
    ShowResult(Control::KRead3, time.Elapsed);
}
