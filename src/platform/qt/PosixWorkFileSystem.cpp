/*
 * Carries out work file operations directly on POSIX descriptors, without buffering in between.
 * Open turns a mode into flags and yields the descriptor that the other calls take, and the kernel
 * keeps its position between them. Failed system calls become PlatformError, except in Exists and
 * Remove, which answer with a bool.
 */
#include "platform/qt/PosixWorkFileSystem.h"

#include "platform/PlatformError.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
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

// The modes that both read and write get the read-ahead hint; Replace and ReadExisting do not.
bool Sequential(FileMode mode) { return mode == FileMode::Direct || mode == FileMode::Cached || mode == FileMode::WriteThrough; }

// Call it straight after the failed system call, before anything else can overwrite errno.
[[noreturn]] void RaiseErrno() { throw PlatformError::FromErrno(errno); }

}  // namespace

WorkFileSystem::Handle PosixWorkFileSystem::Open(const QString& path, FileMode mode) {
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor from leaking into programs started later. Mode 0644,
        // reduced by the umask, matters only when the file is created.
        fd = ::open(name.constData(), OpenFlags(mode) | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) RaiseErrno();
    if (Sequential(mode)) posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);  // a hint; its failure changes nothing
    return fd;
}

void PosixWorkFileSystem::Write(Handle file, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        // write may take less than asked: of 10000 bytes it may accept 4096, and the loop goes on
        // with the remaining 5904. If a later round fails, the bytes already written stay in the
        // file.
        const ssize_t written = ::write(file, next, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            RaiseErrno();
        }
        // Without this, a write that makes no progress would loop forever; errno is not set in
        // this case, so the code is given explicitly.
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
        // Zero means end of file, so the total returned may be short, or 0 when the position was
        // already at the end.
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
    // posix_fadvise returns its error number instead of setting errno, so RaiseErrno would report
    // the wrong one. Dirty pages are not dropped; call Flush first.
    const int error = posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    if (error != 0) throw PlatformError::FromErrno(error);
}

void PosixWorkFileSystem::Close(Handle file) {
    // the descriptor is gone after close(2) even when it reports an error, so no retry on EINTR
    if (::close(file) != 0 && errno != EINTR) RaiseErrno();
}

// Any stat failure counts as missing, including a folder that may not be searched. Links are
// followed, so a dangling one is missing too.
bool PosixWorkFileSystem::Exists(const QString& path) const {
    struct stat facts {};
    return ::stat(QFile::encodeName(path).constData(), &facts) == 0;
}

bool PosixWorkFileSystem::Remove(const QString& path) { return ::unlink(QFile::encodeName(path).constData()) == 0; }
