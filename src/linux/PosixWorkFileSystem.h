#pragma once

#include "ports/files/WorkFileSystem.h"

#include <QByteArray>

// Work files through openat(2) on the work location's directory, read(2), write(2), fdatasync(2) and
// posix_fadvise(2). Files are created with O_EXCL and listed by device and inode in LiveWorkFiles
// until they are removed; nothing else is opened for writing or removed. The lock is flock(2).
class PosixWorkFileSystem : public WorkFileSystem {
public:
    ~PosixWorkFileSystem() override;
    Handle Open(const QString& path, FileMode mode) override;
    void Write(Handle file, const void* data, std::size_t size) override;
    std::size_t Read(Handle file, void* data, std::size_t size) override;
    std::int64_t Size(Handle file) override;
    void Flush(Handle file) override;
    void DropCache(Handle file) override;
    void Close(Handle file) override;
    bool Exists(const QString& path) const override;
    bool Remove(const QString& path) override;
    bool RemoveLeftover(const QString& path) override;
    bool Lock(const QString& path) override;
    void Unlock() override;
    std::vector<DirectoryFile> OwnFiles(const QString& directory) const override;

private:
    int lock_ = -1;
    QByteArray lockPath_;
};
