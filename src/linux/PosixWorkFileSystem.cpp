#include "linux/PosixWorkFileSystem.h"

#include "linux/DirectIoFit.h"
#include "linux/LiveWorkFiles.h"
#include "ports/PlatformError.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <memory>
#include <optional>

namespace {

// Flags of the open of a file this run created; it is never created here, never emptied by the open
// (ftruncate after the check instead), and no open of it follows a link or waits for a FIFO's writer.
int OpenFlags(FileMode mode) {
    constexpr int Own = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    switch (mode) {
    case FileMode::Direct: return O_RDWR | O_DIRECT | Own;
    case FileMode::Cached: return O_RDWR | Own;
    case FileMode::WriteThrough: return O_RDWR | O_DSYNC | Own;
    case FileMode::Replace: return O_WRONLY | Own;
    case FileMode::ReadExisting: return O_RDONLY | Own;
    }
    return O_RDONLY | Own;
}

bool Sequential(FileMode mode) {
    return mode == FileMode::Direct || mode == FileMode::Cached || mode == FileMode::WriteThrough;
}

[[noreturn]] void RaiseErrno() { throw PlatformError::FromErrno(errno); }

// A name in the work location is taken by an entry this run did not create; it stays as it is.
[[noreturn]] void RaiseTaken(const QByteArray& path) {
    throw PlatformError(EEXIST, QStringLiteral("%1 is taken by an entry this run did not create; it was left as it is")
                                    .arg(QFile::decodeName(path)));
}

template <typename Call>
int Retrying(Call call) {
    int result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

// The work location as a directory descriptor and a file's name in it: every open, check and
// removal is relative to the directory, so the name is looked up once per call.
class WorkDirectory {
public:
    explicit WorkDirectory(const QByteArray& path) {
        const qsizetype slash = path.lastIndexOf('/');
        name_ = path.mid(slash + 1);
        const QByteArray directory = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
        fd_ = Retrying([&] { return ::open(directory.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC); });
        if (fd_ < 0) RaiseErrno();
    }
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;
    ~WorkDirectory() { ::close(fd_); }

    int Open(int flags, mode_t mode = 0) const {
        return Retrying([&] { return ::openat(fd_, name_.constData(), flags, mode); });
    }
    // False when there is no entry; links are not followed.
    bool Entry(struct stat& facts) const {
        if (::fstatat(fd_, name_.constData(), &facts, AT_SYMLINK_NOFOLLOW) == 0) return true;
        if (errno != ENOENT) RaiseErrno();
        return false;
    }
    // False when the entry was gone already.
    bool Unlink() const {
        if (::unlinkat(fd_, name_.constData(), 0) == 0) return true;
        if (errno != ENOENT) RaiseErrno();
        return false;
    }

private:
    int fd_ = -1;
    QByteArray name_;
};

LiveWorkFiles::Identity IdentityOf(const struct stat& facts) { return {facts.st_dev, facts.st_ino}; }

bool Is(const struct stat& facts, LiveWorkFiles::Identity file) {
    return facts.st_dev == file.device && facts.st_ino == file.inode;
}

bool OwnRegularFile(const struct stat& facts) { return S_ISREG(facts.st_mode) && facts.st_uid == ::geteuid(); }

// Creates the file at a free name, registered for removal before it exists; any entry already
// there, whatever it is, is taken.
void CreateNew(const WorkDirectory& directory, const QByteArray& path) {
    // registered before the file exists, for the signal handler; a file it could not track is not made
    if (!LiveWorkFiles::Reserve(path)) throw PlatformError::FromErrno(ENOMEM);
    const int fd = directory.Open(O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        LiveWorkFiles::Drop(path);
        if (error == EEXIST) RaiseTaken(path);
        throw PlatformError::FromErrno(error);
    }
    struct stat facts {};
    const bool known = ::fstat(fd, &facts) == 0;
    const int error = errno;
    ::close(fd);
    if (!known) throw PlatformError::FromErrno(error);
    LiveWorkFiles::Created(path, IdentityOf(facts));
}

// Opens the file this run created at path, and nothing that took its place.
int OpenCreated(const WorkDirectory& directory, const QByteArray& path, LiveWorkFiles::Identity file, int flags) {
    const int fd = directory.Open(flags);
    if (fd < 0) {
        const int error = errno;  // EINVAL where O_DIRECT is refused: the caller falls back to the cache
        struct stat facts {};
        if (directory.Entry(facts) && !Is(facts, file)) RaiseTaken(path);
        throw PlatformError::FromErrno(error);
    }
    struct stat facts {};
    if (::fstat(fd, &facts) != 0 || !Is(facts, file)) {
        ::close(fd);
        RaiseTaken(path);
    }
    return fd;
}

int OpenWorkFile(const QByteArray& path, FileMode mode) {
    const WorkDirectory directory(path);
    std::optional<LiveWorkFiles::Identity> file = LiveWorkFiles::Find(path);
    struct stat facts {};
    if (file && !directory.Entry(facts)) {
        LiveWorkFiles::Drop(path);  // removed by someone else: created anew below
        file.reset();
    }
    if (!file && mode == FileMode::ReadExisting) {
        if (directory.Entry(facts)) RaiseTaken(path);
        throw PlatformError::FromErrno(ENOENT);
    }
    if (!file) {
        CreateNew(directory, path);
        file = LiveWorkFiles::Find(path);
    }
    const int fd = OpenCreated(directory, path, *file, OpenFlags(mode));
    if (mode == FileMode::Replace && ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        throw PlatformError::FromErrno(error);
    }
    return fd;
}

bool DirectIoFitsFile(int fd) {
    struct statx facts {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_DIOALIGN, &facts) != 0) return true;
    return DirectIoFits((facts.stx_mask & STATX_DIOALIGN) != 0, facts.stx_dio_mem_align, facts.stx_dio_offset_align);
}

bool SameFile(int fd, const WorkDirectory& directory) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && directory.Entry(named) && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace

PosixWorkFileSystem::~PosixWorkFileSystem() { Unlock(); }

WorkFileSystem::Handle PosixWorkFileSystem::Open(const QString& path, FileMode mode) {
    const int fd = OpenWorkFile(QFile::encodeName(path), mode);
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
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0;
}

bool PosixWorkFileSystem::Remove(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const std::optional<LiveWorkFiles::Identity> file = LiveWorkFiles::Find(name);
    if (!file) return false;  // not created by this run: never touched
    const WorkDirectory directory(name);
    struct stat facts {};
    const bool removed = directory.Entry(facts) && Is(facts, *file) && directory.Unlink();
    LiveWorkFiles::Drop(name);
    return removed;
}

bool PosixWorkFileSystem::RemoveLeftover(const QString& path) {
    const WorkDirectory directory(QFile::encodeName(path));
    struct stat facts {};
    return directory.Entry(facts) && OwnRegularFile(facts) && directory.Unlink();
}

// The lock file is the one entry a run may take over: this user's regular file, left by a run that
// was killed or held by one that is running.
bool PosixWorkFileSystem::Lock(const QString& path) {
    if (lock_ >= 0) return true;
    const QByteArray name = QFile::encodeName(path);
    const WorkDirectory directory(name);
    for (;;) {
        const int fd = directory.Open(O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        struct stat facts {};
        if (fd < 0) {
            const int error = errno;
            if (directory.Entry(facts) && !OwnRegularFile(facts)) RaiseTaken(name);
            throw PlatformError::FromErrno(error);
        }
        if (::fstat(fd, &facts) != 0 || !OwnRegularFile(facts)) {
            ::close(fd);
            RaiseTaken(name);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return false;
            throw PlatformError::FromErrno(error);
        }
        // the holder before us removes the file as it lets go: lock only the file that still has the name
        if (SameFile(fd, directory)) {
            LiveWorkFiles::Reserve(name);
            LiveWorkFiles::Created(name, IdentityOf(facts));
            lock_ = fd;
            lockPath_ = name;
            return true;
        }
        ::close(fd);
    }
}

void PosixWorkFileSystem::Unlock() {
    if (lock_ < 0) return;
    try {
        Remove(QFile::decodeName(lockPath_));  // while still held, so no one locks the file that goes
    } catch (const PlatformError&) {
        LiveWorkFiles::Drop(lockPath_);  // a lock file that cannot go is harmless: the next run takes it over
    }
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
