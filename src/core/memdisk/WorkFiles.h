#pragma once

#include "core/ResultStore.h"
#include "core/memdisk/DiskFile.h"
#include "core/memdisk/MemStream.h"
#include "platform/Platform.h"

#include <array>
#include <memory>

// A work-file name as formed ("C:\TAVORN417.dat") and the local file it stands for (empty when the
// drive is not mapped).
struct WorkFileName {
    QString name;
    QString path;
};

// The work data of a run: the memory streams and the files in the work location. Every file a
// routine writes is gone again when the routine fails; RemoveWorkFiles may be called at any time.
class WorkFiles {
public:
    static constexpr int ScratchFiles = 25;

    WorkFiles(Platform& platform, ResultStore& store) : p_(platform), store_(store) {}
    void PrepareMemoryData();
    void PrepareDiskData();
    void ScratchPass();
    void RemoveWorkFiles();

    DiskFile OpenUnbuffered(const WorkFileName& file);
    DiskFile OpenWriteThrough(const WorkFileName& file);
    void RemoveIfExists(const QString& path);

    // WorkFile1 ... WorkFile6, n from 1 to 6.
    const WorkFileName& WorkFile(int n) const { return workFiles_.at(static_cast<std::size_t>(n - 1)); }
    // The memory streams exist from PrepareMemoryData to RemoveWorkFiles.
    bool HasMemStreams() const { return memStreamA_ && memStreamB_; }
    MemStream& MemStreamA() { return *memStreamA_; }
    MemStream& MemStreamB() { return *memStreamB_; }

private:
    WorkFileName NextWorkFileName();
    WorkFileName InWorkDrive(const QString& fileName) const;
    static const QString& Existing(const WorkFileName& file);
    void WriteRecords(const QString& path, std::size_t recordSize, int count);
    void LoadFile(MemStream& stream, const QString& path);

    Platform& p_;
    ResultStore& store_;
    std::array<WorkFileName, 6> workFiles_;
    std::unique_ptr<MemStream> memStreamA_;
    std::unique_ptr<MemStream> memStreamB_;
};
