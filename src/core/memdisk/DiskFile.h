#pragma once

#include "platform/WorkFileSystem.h"

#include <QString>

#include <cstddef>
#include <optional>

// An open work file, closed on every path. Failures raise PlatformError with the system's text.
class DiskFile {
public:
    // Read/write past the page cache. Where the file system refuses to bypass it, the file is
    // written through the cache instead and Close pushes it out of the cache again.
    static DiskFile Unbuffered(WorkFileSystem& files, const QString& path);
    // Read/write; writes reach the disk before they return, reads go through the page cache.
    static DiskFile WriteThrough(WorkFileSystem& files, const QString& path);
    // A file of records, emptied when it exists.
    static DiskFile Records(WorkFileSystem& files, const QString& path);
    // An existing file, to read.
    static DiskFile Existing(WorkFileSystem& files, const QString& path);

    DiskFile(DiskFile&& other) noexcept;
    DiskFile& operator=(DiskFile&&) = delete;
    ~DiskFile();

    void Write(const void* data, std::size_t size);
    // Reads exactly size bytes; a file that ends first raises ENODATA.
    void ReadFull(void* data, std::size_t size);
    std::int64_t Size();
    // Closes and reports a failure; a file that fell back to the cache is written out and evicted first.
    void Close();

private:
    DiskFile(WorkFileSystem& files, WorkFileSystem::Handle handle, bool evictOnClose);
    WorkFileSystem::Handle Handle() const;

    WorkFileSystem& files_;
    std::optional<WorkFileSystem::Handle> handle_;
    bool evictOnClose_;
};
