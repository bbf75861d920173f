#include "core/memdisk/DiskFile.h"

#include "core/memdisk/NamedFileError.h"

#include <cerrno>
#include <utility>

DiskFile::DiskFile(WorkFileSystem& files, const WorkFileName& file, FileMode mode)
    : files_(files), file_(file), mode_(mode) {
    Named("Opening", file_.name, [&] {
        // a name on a drive that is not mapped cannot be opened, as a file on a missing drive
        if (file_.path.isEmpty()) throw PlatformError::FromErrno(ENOENT);
        handle_ = files_.Open(file_.path, mode_);
    });
}

DiskFile::DiskFile(DiskFile&& other) noexcept
    : files_(other.files_),
      file_(std::move(other.file_)),
      mode_(other.mode_),
      handle_(std::exchange(other.handle_, std::nullopt)),
      evictOnClose_(other.evictOnClose_),
      position_(other.position_) {}

DiskFile::~DiskFile() {
    if (!handle_) return;
    try {
        files_.Close(*handle_);
    } catch (const PlatformError&) {
        // already on an error path; that error is the one to report
    }
}

DiskFile DiskFile::Unbuffered(WorkFileSystem& files, const WorkFileName& file) {
    try {
        return DiskFile(files, file, FileMode::Direct);
    } catch (const PlatformError& error) {
        if (error.Code() != EINVAL) throw;
    }
    DiskFile cached(files, file, FileMode::Cached);
    cached.evictOnClose_ = true;
    return cached;
}

DiskFile DiskFile::WriteThrough(WorkFileSystem& files, const WorkFileName& file) {
    return DiskFile(files, file, FileMode::WriteThrough);
}

DiskFile DiskFile::Records(WorkFileSystem& files, const WorkFileName& file) {
    return DiskFile(files, file, FileMode::Replace);
}

DiskFile DiskFile::Existing(WorkFileSystem& files, const WorkFileName& file) {
    return DiskFile(files, file, FileMode::ReadExisting);
}

WorkFileSystem::Handle DiskFile::Handle() const {
    if (!handle_) throw PlatformError::FromErrno(EBADF);
    return *handle_;
}

// Some file systems accept O_DIRECT at the open and refuse the first transfer: the file is then
// written through the cache, as where the open is refused.
void DiskFile::ReopenCached() {
    const WorkFileSystem::Handle handle = Handle();
    handle_.reset();
    Named("Closing", file_.name, [&] { files_.Close(handle); });
    mode_ = FileMode::Cached;
    evictOnClose_ = true;
    Named("Opening", file_.name, [&] { handle_ = files_.Open(file_.path, mode_); });
}

void DiskFile::Write(const void* data, std::size_t size) {
    try {
        files_.Write(Handle(), data, size);
    } catch (const PlatformError& error) {
        if (mode_ != FileMode::Direct || position_ != 0 || error.Code() != EINVAL)
            throw NamedFileError("Writing", file_.name, error);
        ReopenCached();
        Named("Writing", file_.name, [&] { files_.Write(Handle(), data, size); });
    }
    position_ += static_cast<std::int64_t>(size);
}

void DiskFile::ReadFull(void* data, std::size_t size) {
    const std::size_t got = Named("Reading", file_.name, [&] { return files_.Read(Handle(), data, size); });
    position_ += static_cast<std::int64_t>(got);
    if (got != size)
        throw PlatformError(ENODATA,
                            QStringLiteral("Reading %1: the file ends after %2 bytes").arg(file_.name).arg(position_));
}

std::int64_t DiskFile::Size() {
    return Named("Reading", file_.name, [&] { return files_.Size(Handle()); });
}

void DiskFile::Close() {
    const WorkFileSystem::Handle handle = Handle();
    if (evictOnClose_) {
        // the destructor closes the handle if either of these fails
        Named("Flushing", file_.name, [&] {
            files_.Flush(handle);
            files_.DropCache(handle);
        });
    }
    handle_.reset();
    Named("Closing", file_.name, [&] { files_.Close(handle); });
}

void DiskFile::CloseOutOfCache() {
    evictOnClose_ = true;
    Close();
}
