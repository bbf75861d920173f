#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// How a work file is opened. Every mode but ReadExisting creates a missing file; an existing entry
// under the name is opened only when this run created it, else the open raises EEXIST.
enum class FileMode {
    Direct,        // read/write past the page cache; blocks must be aligned in memory and on disk
    Cached,        // read/write through the page cache, never truncated
    WriteThrough,  // read/write, each write reaching the disk before it returns
    Replace,       // write only, an existing file emptied first
    ReadExisting,  // read only; a missing file is an error
};

// A file in a directory and its size in bytes.
struct DirectoryFile {
    QString name;
    std::int64_t size = 0;
};

// Raw files in the work location, by local path. Every failure raises PlatformError with the
// system's error number and text; a handle is released by Close even when Close reports a failure.
class WorkFileSystem {
public:
    using Handle = int;
    virtual ~WorkFileSystem() = default;
    // Direct raises EINVAL where the file system cannot bypass the cache for 65,536-byte blocks.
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
    // Whether any entry has the name; links are not followed.
    virtual bool Exists(const QString& path) const = 0;
    // Removes the file this run created at path; false when there is none (an entry that took the
    // name since stays). Any other failure raises.
    virtual bool Remove(const QString& path) = 0;
    // Removes what an earlier run left at path: only this user's regular file; false when there is none.
    virtual bool RemoveLeftover(const QString& path) = 0;
    // Takes the exclusive lock of a work location through the lock file at path and holds it until
    // Unlock; false when another process holds it.
    virtual bool Lock(const QString& path) = 0;
    // Removes the lock file and releases the lock; nothing when no lock is held.
    virtual void Unlock() = 0;
    // The regular files in the directory that belong to this user; links are not followed.
    virtual std::vector<DirectoryFile> OwnFiles(const QString& directory) const = 0;
};
