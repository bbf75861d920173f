#include "linux/PosixWorkFileSystem.h"

#include "linux/DirectIoFit.h"
#include "linux/LiveWorkFiles.h"
#include "ports/PlatformError.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int OpenFlags(FileMode mode) {
    switch (mode) {
    case FileMode::Direct: return O_RDWR | O_CREAT | O_DIRECT;
    case FileMode::Cached: return O_RDWR | O_CREAT;
    case FileMode::WriteThrough: return O_RDWR | O_CREAT | O_DSYNC;
    case FileMode::Replace: return O_WRONLY | O_CREAT | O_TRUNC;
    case FileMode::ReadExisting: return O_RDONLY;
    }
    return O_RDONLY;
}

bool Sequential(FileMode mode) { return mode == FileMode::Direct || mode == FileMode::Cached || mode == FileMode::WriteThrough; }

[[noreturn]] void RaiseErrno() { throw PlatformError::FromErrno(errno); }

int OpenRetrying(const QByteArray& name, int flags) {
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool DirectIoFitsFile(int fd) {
    struct statx facts {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_DIOALIGN, &facts) != 0) return true;
    return DirectIoFits((facts.stx_mask & STATX_DIOALIGN) != 0, facts.stx_dio_mem_align, facts.stx_dio_offset_align);
}

bool SameFile(int fd, const QByteArray& name) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace

PosixWorkFileSystem::~PosixWorkFileSystem() { Unlock(); }

WorkFileSystem::Handle PosixWorkFileSystem::Open(const QString& path, FileMode mode) {
    const QByteArray name = QFile::encodeName(path);
    const bool creates = (OpenFlags(mode) & O_CREAT) != 0;
    if (creates) LiveWorkFiles::Add(name);  // before the file exists, for the signal handler
    const int fd = OpenRetrying(name, OpenFlags(mode));
    if (fd < 0) {
        const int error = errno;
        if (creates && !Exists(path)) LiveWorkFiles::Drop(name);
        throw PlatformError::FromErrno(error);
    }
    if (mode == FileMode::Direct && !DirectIoFitsFile(fd)) {
        ::close(fd);
        throw PlatformError::FromErrno(EINVAL);
    }
    if (Sequential(mode)) posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);  // a hint; its failure changes nothing
    return fd;
}

void PosixWorkFileSystem::Write(Handle file, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(file, next, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            RaiseErrno();
        }
        if (written == 0) throw PlatformError::FromErrno(ENOSPC);
        next += written;
        size -= static_cast<std::size_t>(written);
    }
}

std::size_t PosixWorkFileSystem::Read(Handle file, void* data, std::size_t size) {
    char* next = static_cast<char*>(data);
    std::size_t total = 0;
    while (total < size) {
        const ssize_t got = ::read(file, next + total, size - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            RaiseErrno();
        }
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
    }
    return total;
}

std::int64_t PosixWorkFileSystem::Size(Handle file) {
    struct stat facts {};
    if (::fstat(file, &facts) != 0) RaiseErrno();
    return facts.st_size;
}

void PosixWorkFileSystem::Flush(Handle file) {
    if (::fdatasync(file) != 0) RaiseErrno();
}

void PosixWorkFileSystem::DropCache(Handle file) {
    const int error = posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    if (error != 0) throw PlatformError::FromErrno(error);
}

void PosixWorkFileSystem::Close(Handle file) {
    // the descriptor is gone after close(2) even when it reports an error, so no retry on EINTR
    if (::close(file) != 0 && errno != EINTR) RaiseErrno();
}

bool PosixWorkFileSystem::Exists(const QString& path) const {
    struct stat facts {};
    return ::stat(QFile::encodeName(path).constData(), &facts) == 0;
}

bool PosixWorkFileSystem::Remove(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const bool removed = ::unlink(name.constData()) == 0;
    if (!removed && errno != ENOENT) RaiseErrno();
    LiveWorkFiles::Drop(name);
    return removed;
}

bool PosixWorkFileSystem::Lock(const QString& path) {
    if (lock_ >= 0) return true;
    const QByteArray name = QFile::encodeName(path);
    for (;;) {
        const int fd = OpenRetrying(name, O_RDWR | O_CREAT | O_NOFOLLOW);
        if (fd < 0) RaiseErrno();
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return false;
            throw PlatformError::FromErrno(error);
        }
        // the holder before us removes the file as it lets go: lock only the file that still has the name
        if (SameFile(fd, name)) {
            LiveWorkFiles::Add(name);
            lock_ = fd;
            lockPath_ = name;
            return true;
        }
        ::close(fd);
    }
}

void PosixWorkFileSystem::Unlock() {
    if (lock_ < 0) return;
    ::unlink(lockPath_.constData());  // while still held, so no one locks the file that goes
    LiveWorkFiles::Drop(lockPath_);
    ::close(lock_);
    lock_ = -1;
}

std::vector<DirectoryFile> PosixWorkFileSystem::OwnFiles(const QString& directory) const {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(directory).constData()), ::closedir);
    if (!dir) RaiseErrno();
    const uid_t user = ::geteuid();
    std::vector<DirectoryFile> files;
    while (const dirent* entry = ::readdir(dir.get())) {
        struct stat facts {};
        if (::fstatat(::dirfd(dir.get()), entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(facts.st_mode) && facts.st_uid == user)
            files.push_back({QFile::decodeName(entry->d_name), static_cast<std::int64_t>(facts.st_size)});
    }
    return files;
}
