#pragma once

#include "core/RunState.h"
#include "core/memdisk/DiskFile.h"
#include "core/memdisk/MemStream.h"
#include "core/memdisk/WorkFileName.h"
#include "ports/files/WorkLocationPorts.h"
#include "ports/ui/MessageBoxes.h"
#include "ports/ui/WindowFrame.h"

#include <array>
#include <memory>
#include <vector>

// The work data of a run: the memory streams and the files in the work location. Every file a
// routine writes is gone again when the routine fails; RemoveWorkFiles may be called at any time.
class WorkFiles {
public:
    // the scratch pass before each disk test: files of records written and removed through the cache
    static constexpr int ScratchFiles = 25;
    static constexpr std::size_t ScratchRecordSize = 8192;
    static constexpr int ScratchRecords = 512;

    WorkFiles(MessageBoxes& boxes, WindowFrame& frame, WorkLocationPorts location, RunState& store)
        : boxes_(boxes), frame_(frame), location_(location), store_(store) {}
    // Takes the work location for this run, until RemoveWorkFiles, and removes what a run that was
    // killed left there; false when another run holds it.
    bool ClaimWorkLocation();
    void PrepareMemoryData();
    // Names the disk tests' files; writes the read test's file when `readFileNeeded`.
    void PrepareDiskData(bool readFileNeeded);
    void ScratchPass();
    // Removes the run's files, frees the streams and lets the work location go.
    void RemoveWorkFiles();

    DiskFile OpenUnbuffered(const WorkFileName& file);
    DiskFile OpenWriteThrough(const WorkFileName& file);
    // Creates the file empty, asking its file system to keep the data uncompressed.
    void CreateUncompressed(const WorkFileName& file);
    // How the file system keeps the written file, written out first: never inside a timed part.
    StoredForm Stored(const WorkFileName& file);
    // A file that cannot be removed raises, and RemoveWorkFiles tries it again.
    void RemoveIfExists(const WorkFileName& file);

    // WorkFile1 ... WorkFile6, n from 1 to 6.
    const WorkFileName& WorkFile(int n) const { return workFiles_.at(static_cast<std::size_t>(n - 1)); }
    // The memory streams exist from PrepareMemoryData to RemoveWorkFiles.
    bool HasMemStreams() const { return memStreamA_ && memStreamB_; }
    MemStream& MemStreamA() { return *memStreamA_; }
    MemStream& MemStreamB() { return *memStreamB_; }

private:
    WorkFileName NextWorkFileName();
    WorkFileName InWorkDrive(const QString& fileName) const;
    void RemoveLeftovers();
    // On an error path: removes the file if it can, else leaves it to RemoveWorkFiles.
    void Discard(const WorkFileName& file) noexcept;
    void WriteRecords(const WorkFileName& file, std::size_t recordSize, int count);
    void LoadFile(MemStream& stream, const WorkFileName& file);

    MessageBoxes& boxes_;
    WindowFrame& frame_;
    WorkLocationPorts location_;
    RunState& store_;
    std::array<WorkFileName, 6> workFiles_;
    std::vector<WorkFileName> unremoved_;
    bool claimed_ = false;
    std::unique_ptr<MemStream> memStreamA_;
    std::unique_ptr<MemStream> memStreamB_;
};
