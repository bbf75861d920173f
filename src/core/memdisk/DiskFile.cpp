#include "core/memdisk/DiskFile.h"

#include "platform/PlatformError.h"

#include <cerrno>
#include <utility>

DiskFile::DiskFile(WorkFileSystem& files, WorkFileSystem::Handle handle, bool evictOnClose)
    : files_(files), handle_(handle), evictOnClose_(evictOnClose) {}

DiskFile::DiskFile(DiskFile&& other) noexcept
    : files_(other.files_), handle_(std::exchange(other.handle_, std::nullopt)), evictOnClose_(other.evictOnClose_) {}

DiskFile::~DiskFile() {
    if (!handle_) return;
    try {
        files_.Close(*handle_);
    } catch (const PlatformError&) {
        // already on an error path; that error is the one to report
    }
}

DiskFile DiskFile::Unbuffered(WorkFileSystem& files, const QString& path) {
    try {
        return DiskFile(files, files.Open(path, FileMode::Direct), false);
    } catch (const PlatformError& error) {
        if (error.Code() != EINVAL) throw;
    }
    return DiskFile(files, files.Open(path, FileMode::Cached), true);
}

DiskFile DiskFile::WriteThrough(WorkFileSystem& files, const QString& path) {
    return DiskFile(files, files.Open(path, FileMode::WriteThrough), false);
}

DiskFile DiskFile::Records(WorkFileSystem& files, const QString& path) {
    return DiskFile(files, files.Open(path, FileMode::Replace), false);
}

DiskFile DiskFile::Existing(WorkFileSystem& files, const QString& path) {
    return DiskFile(files, files.Open(path, FileMode::ReadExisting), false);
}

WorkFileSystem::Handle DiskFile::Handle() const {
    if (!handle_) throw PlatformError::FromErrno(EBADF);
    return *handle_;
}

void DiskFile::Write(const void* data, std::size_t size) { files_.Write(Handle(), data, size); }

void DiskFile::ReadFull(void* data, std::size_t size) {
    if (files_.Read(Handle(), data, size) != size) throw PlatformError::FromErrno(ENODATA);
}

std::int64_t DiskFile::Size() { return files_.Size(Handle()); }

void DiskFile::Close() {
    const WorkFileSystem::Handle handle = Handle();
    if (evictOnClose_) {
        // the destructor closes the handle if either of these fails
        files_.Flush(handle);
        files_.DropCache(handle);
    }
    handle_.reset();
    files_.Close(handle);
}
