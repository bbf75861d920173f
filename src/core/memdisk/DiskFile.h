#pragma once

#include "core/memdisk/WorkFileName.h"
#include "ports/files/WorkFileSystem.h"

#include <cstddef>
#include <optional>

// An open work file, closed on every path. Failures raise PlatformError naming the operation, the
// file and the system's reason.
class DiskFile {
public:
    // Read/write past the page cache. Where the file system refuses to bypass it, at the open or at
    // the first write, the file is written through the cache instead and Close pushes it out again.
    static DiskFile Unbuffered(WorkFileSystem& files, const WorkFileName& file);
    // Read/write; writes reach the disk before they return, reads go through the page cache.
    static DiskFile WriteThrough(WorkFileSystem& files, const WorkFileName& file);
    // A file of records, emptied when it exists.
    static DiskFile Records(WorkFileSystem& files, const WorkFileName& file);
    // An existing file, to read.
    static DiskFile Existing(WorkFileSystem& files, const WorkFileName& file);

    DiskFile(DiskFile&& other) noexcept;
    DiskFile& operator=(DiskFile&&) = delete;
    ~DiskFile();

    void Write(const void* data, std::size_t size);
    // Reads exactly size bytes; a file that ends first raises ENODATA.
    void ReadFull(void* data, std::size_t size);
    std::int64_t Size();
    // Closes and reports a failure; a file that fell back to the cache is written out and evicted first.
    void Close();
    // Closes after writing the file out and dropping it from the page cache, whatever the file
    // system kept despite an unbuffered open.
    void CloseOutOfCache();

private:
    DiskFile(WorkFileSystem& files, const WorkFileName& file, FileMode mode);
    WorkFileSystem::Handle Handle() const;
    void ReopenCached();

    WorkFileSystem& files_;
    WorkFileName file_;
    FileMode mode_;
    std::optional<WorkFileSystem::Handle> handle_;
    bool evictOnClose_ = false;
    std::int64_t position_ = 0;
};
