/*
 * Imitates a file system with two tables: the files by path, and the open handles, each with its
 * path, mode and position. Handle operations go through Get and then look the file up by path.
 * Failures are thrown as PlatformError with the errno a real call would give. Growth, replacement
 * and removal keep freeBytes in step with the file sizes, while transfers and flushes move the
 * fake clock on.
 */
#include "fake/FakeWorkFileSystem.h"

#include "ports/PlatformError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

QString ModeName(FileMode mode) {
    switch (mode) {
    case FileMode::Direct: return QStringLiteral("direct");
    case FileMode::Cached: return QStringLiteral("cached");
    case FileMode::WriteThrough: return QStringLiteral("writethrough");
    case FileMode::Replace: return QStringLiteral("replace");
    case FileMode::ReadExisting: return QStringLiteral("read");
    }
    return QString();
}

// The O_DIRECT rule as kept here: buffer address, length and file position must all be multiples
// of 4096. A write of 65536 bytes at position 512 is refused.
bool Aligned(const void* data, std::size_t size, std::int64_t position) {
    return reinterpret_cast<std::uintptr_t>(data) % 4096 == 0 && size % 4096 == 0 && position % 4096 == 0;
}

}  // namespace

// A handle that was closed or never given out ends in EBADF, so use after Close shows up in a
// test.
FakeWorkFileSystem::OpenFile& FakeWorkFileSystem::Get(Handle file) {
    const auto found = open_.find(file);
    if (found == open_.end()) throw PlatformError::FromErrno(EBADF);
    return found->second;
}

WorkFileSystem::Handle FakeWorkFileSystem::Open(const QString& path, FileMode mode) {
    log_.Add(QStringLiteral("file open %1 %2").arg(ModeName(mode), path));
    if (mode == FileMode::ReadExisting) {
        if (!files.count(path)) throw PlatformError::FromErrno(ENOENT);
    } else {
        // The refusals come before files[path], which would create an entry, so a failed open
        // leaves no file and uses up no handle. Its log line is already written by then.
        if (readOnly) throw PlatformError::FromErrno(EROFS);
        if (mode == FileMode::Direct && refuseDirect) throw PlatformError::FromErrno(EINVAL);
        File& file = files[path];
        if (mode == FileMode::Replace) {
            // Replacing gives the old content's space back before the record, with its counters,
            // starts from zero.
            freeBytes += file.size;
            file = File{};
        }
    }
    open_[next_] = OpenFile{path, mode};
    return next_++;
}

void FakeWorkFileSystem::Write(Handle handle, const void* data, std::size_t size) {
    OpenFile& open = Get(handle);
    if (open.mode == FileMode::ReadExisting) throw PlatformError::FromErrno(EBADF);
    if (open.mode == FileMode::Direct && (refuseDirectWrites || !Aligned(data, size, open.position)))
        throw PlatformError::FromErrno(EINVAL);
    File& file = files[open.path];
    const std::int64_t end = open.position + static_cast<std::int64_t>(size);
    // Only bytes past the present end take disk space: writing 50 bytes at position 80 of a
    // 100-byte file grows it by 30.
    const std::int64_t growth = std::max<std::int64_t>(0, end - file.size);
    if (growth > freeBytes) {
        // as write(2) on a full disk: what fits is written, then the error
        file.size += freeBytes;
        freeBytes = 0;
        throw PlatformError::FromErrno(ENOSPC);
    }
    freeBytes -= growth;
    if (open.position < KeptBytes) {
        // Only the part below KeptBytes is copied. A 65536-byte write at 229376 ends at 294912, so
        // its first 32768 bytes are kept and the rest counts in the size alone.
        const std::int64_t kept = std::min(end, KeptBytes);
        if (file.head.size() < kept) file.head.resize(kept, '\0');
        std::memcpy(file.head.data() + open.position, data, static_cast<std::size_t>(kept - open.position));
    }
    file.size = std::max(file.size, end);
    if (open.mode == FileMode::Direct && keepsDirectPages)
        file.cached = std::min(file.size, file.cached + static_cast<std::int64_t>(size));
    if (open.mode != FileMode::Direct) {
        file.cached = std::min(file.size, file.cached + static_cast<std::int64_t>(size));
        // Write-through data is cached but already on the disk, so it never becomes dirty.
        if (open.mode != FileMode::WriteThrough)
            file.dirty = std::min(file.size, file.dirty + static_cast<std::int64_t>(size));
    }
    open.position = end;
    ++file.writes;
    // Whole milliseconds, rounded down: at 3 ms per block, a write of 32768 bytes takes 1 ms.
    clock_.nowMs += static_cast<std::int64_t>(msPerBlockWrite) * static_cast<std::int64_t>(size) / 65536;
}

std::size_t FakeWorkFileSystem::Read(Handle handle, void* data, std::size_t size) {
    OpenFile& open = Get(handle);
    if (open.mode == FileMode::Direct && !Aligned(data, size, open.position)) throw PlatformError::FromErrno(EINVAL);
    File& file = files[open.path];
    // At or past the end the count is 0, which the caller gets as end of file.
    const std::int64_t count = std::clamp<std::int64_t>(file.size - open.position, 0, static_cast<std::int64_t>(size));
    // Zeros go in first and the kept head is laid over them, so bytes beyond the head read as
    // zeros.
    std::memset(data, 0, static_cast<std::size_t>(count));
    const std::int64_t keptEnd = std::min<std::int64_t>(open.position + count, file.head.size());
    if (open.position < keptEnd)
        std::memcpy(data, file.head.constData() + open.position, static_cast<std::size_t>(keptEnd - open.position));
    if (open.mode != FileMode::Direct) file.cached = std::min(file.size, file.cached + count);
    open.position += count;
    ++file.reads;
    clock_.nowMs += static_cast<std::int64_t>(msPerBlockRead) * count / 65536;
    return static_cast<std::size_t>(count);
}

std::int64_t FakeWorkFileSystem::Size(Handle handle) { return files[Get(handle).path].size; }

void FakeWorkFileSystem::Flush(Handle handle) {
    const OpenFile& open = Get(handle);
    log_.Add(QStringLiteral("file flush %1").arg(open.path));
    // The pages become clean but stay cached; a DropCache after this can empty the cache, while
    // one before it keeps the dirty bytes.
    files[open.path].dirty = 0;
    clock_.nowMs += msPerFlush;
}

void FakeWorkFileSystem::DropCache(Handle handle) {
    const OpenFile& open = Get(handle);
    log_.Add(QStringLiteral("file dropcache %1").arg(open.path));
    File& file = files[open.path];
    file.cached = file.dirty;  // only pages already on the disk can go
}

void FakeWorkFileSystem::Close(Handle handle) {
    const QString path = Get(handle).path;
    // The handle goes before the error is thrown, as Linux frees a descriptor even when close
    // reports EIO. The path was copied because erasing destroys the record holding it.
    open_.erase(handle);
    log_.Add(QStringLiteral("file close %1").arg(path));
    if (!failCloseOf.isEmpty() && path.endsWith(failCloseOf)) throw PlatformError::FromErrno(EIO);
}

bool FakeWorkFileSystem::Remove(const QString& path) {
    const auto found = files.find(path);
    if (found == files.end()) return false;
    if (!failRemoveOf.isEmpty() && path.endsWith(failRemoveOf)) {
        // Cleared before throwing, so a retry of the same removal succeeds.
        failRemoveOf.clear();
        throw PlatformError::FromErrno(EBUSY);
    }
    log_.Add(QStringLiteral("file remove %1").arg(path));
    freeBytes += found->second.size;
    removed.emplace_back(found->first, found->second);
    files.erase(found);
    return true;
}

bool FakeWorkFileSystem::Lock(const QString& path) {
    if (lockedElsewhere) {
        log_.Add(QStringLiteral("lock busy %1").arg(path));
        return false;
    }
    if (readOnly) throw PlatformError::FromErrno(EROFS);
    log_.Add(QStringLiteral("lock take %1").arg(path));
    lock = path;
    return true;
}

void FakeWorkFileSystem::Unlock() {
    if (lock.isEmpty()) return;
    log_.Add(QStringLiteral("lock release %1").arg(lock));
    lock.clear();
}

std::vector<DirectoryFile> FakeWorkFileSystem::OwnFiles(const QString& directory) const {
    std::vector<DirectoryFile> found;
    for (const auto& [path, file] : files) {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        // Only direct children match: for "/w", "/w/a.dat" is listed as "a.dat" and "/w/x/a.dat"
        // is not. The directory must come without a trailing slash.
        if (path.left(slash) == directory && !foreign.count(path)) found.push_back({path.mid(slash + 1), file.size});
    }
    return found;
}
