/*
 * Declares the work file system whose handles are plain file descriptors. The class keeps no
 * record of open files, so the caller must pass each handle from Open to Close exactly once.
 */
#pragma once

#include "platform/WorkFileSystem.h"

// Work files through open(2), read(2), write(2), fdatasync(2) and posix_fadvise(2).
class PosixWorkFileSystem : public WorkFileSystem {
public:
    Handle Open(const QString& path, FileMode mode) override;
    void Write(Handle file, const void* data, std::size_t size) override;
    std::size_t Read(Handle file, void* data, std::size_t size) override;
    std::int64_t Size(Handle file) override;
    void Flush(Handle file) override;
    void DropCache(Handle file) override;
    void Close(Handle file) override;
    bool Exists(const QString& path) const override;
    bool Remove(const QString& path) override;
};
