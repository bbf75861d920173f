#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// How a work file is opened. Every mode but ReadExisting creates a missing file.
enum class FileMode {
    Direct,        // read/write past the page cache; blocks must be 4096-aligned in memory and on disk
    Cached,        // read/write through the page cache, never truncated
    WriteThrough,  // read/write, each write reaching the disk before it returns
    Replace,       // write only, an existing file emptied first
    ReadExisting,  // read only; a missing file is an error
};

// Raw files in the work location, by local path. Every failure raises PlatformError with the
// system's error number and text; a handle is released by Close even when Close reports a failure.
class WorkFileSystem {
public:
    using Handle = int;
    virtual ~WorkFileSystem() = default;
    // Direct raises EINVAL where the file system cannot bypass the cache.
    virtual Handle Open(const QString& path, FileMode mode) = 0;
    // Writes all bytes at the current position, or raises.
    virtual void Write(Handle file, const void* data, std::size_t size) = 0;
    // Reads up to size bytes from the current position; fewer only at the end of the file.
    virtual std::size_t Read(Handle file, void* data, std::size_t size) = 0;
    virtual std::int64_t Size(Handle file) = 0;
    // Waits until the written data is on the disk.
    virtual void Flush(Handle file) = 0;
    // Drops the file's clean pages from the page cache.
    virtual void DropCache(Handle file) = 0;
    virtual void Close(Handle file) = 0;
    virtual bool Exists(const QString& path) const = 0;
    // False when the file could not be removed.
    virtual bool Remove(const QString& path) = 0;
};
