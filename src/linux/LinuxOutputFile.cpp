#include "linux/LinuxOutputFile.h"

#include "ports/PlatformError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

constexpr auto ReaderPoll = std::chrono::milliseconds(50);

[[noreturn]] void Fail() { throw PlatformError::FromErrno(errno); }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the name is this program's own standard output, as /dev/stdout is.
bool IsStandardOutput(const QByteArray& name) {
    struct stat output {
    }, named{};
    return ::fstat(STDOUT_FILENO, &output) == 0 && ::stat(name.constData(), &named) == 0 && SameFile(output, named);
}

// A link may be replaced by its owner, or in a folder of the user's own.
bool MayReplaceLink(const QString& path, const struct stat& link) {
    struct stat folder {};
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(folderName.constData(), &folder) != 0) Fail();
    return link.st_uid == ::geteuid() || folder.st_uid == ::geteuid();
}

// A FIFO opens for writing only once a program reads it: without one, it is given up after the wait.
int OpenWithReader(const QByteArray& name, std::chrono::seconds wait) {
    const auto open = [&] { return ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC); };
    const auto end = std::chrono::steady_clock::now() + wait;
    int fd = open();
    while (fd < 0 && errno == ENXIO && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(ReaderPoll);
        fd = open();
    }
    if (fd >= 0 || errno != ENXIO) return fd;
    throw PlatformError(ENXIO,
                        QCoreApplication::translate("OutputFile", "no program read from it in %1 s").arg(wait.count()));
}

}  // namespace

LinuxOutputFile::LinuxOutputFile(std::chrono::seconds readerWait) : readerWait_(readerWait) {}

LinuxOutputFile::~LinuxOutputFile() { Abandon(); }

void LinuxOutputFile::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
    fd_ = -1;
    temporary_.clear();
    replacing_ = false;
}

void LinuxOutputFile::Open(const QString& path) {
    Abandon();
    path_ = path;
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0) {
        if (errno != ENOENT) Fail();
        return OpenReplacement(std::nullopt);
    }
    if (S_ISDIR(entry.st_mode)) throw PlatformError::FromErrno(EISDIR);
    if (S_ISREG(entry.st_mode)) return OpenReplacement(entry.st_mode & 0777);
    if (!S_ISLNK(entry.st_mode)) return OpenDirect(name, entry.st_mode & S_IFMT);
    if (IsStandardOutput(name)) {
        fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        if (fd_ < 0) Fail();
        return;
    }
    if (!MayReplaceLink(path, entry))
        throw PlatformError(
            EPERM, QCoreApplication::translate("OutputFile",
                                               "it is another user's symbolic link in a folder that is not yours; "
                                               "it was neither followed nor replaced"));
    OpenReplacement(std::nullopt);
}

// A device or FIFO, opened without following a link that took its place since it was looked at.
void LinuxOutputFile::OpenDirect(const QByteArray& name, mode_t kind) {
    fd_ = kind == S_IFIFO ? OpenWithReader(name, readerWait_)
                          : ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) Fail();
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0 || (opened.st_mode & S_IFMT) != kind) {
        Abandon();
        throw PlatformError::FromErrno(EAGAIN);
    }
    // a terminal or pipe written without waiting would refuse what it cannot take at once
    if (::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) Fail();
}

// A new file in the entry's folder, with the replaced file's permissions or, for a new file or a link, the
// umask's. It has no name until Commit, so that a killed program leaves nothing behind; a file system without
// unnamed files gets a named one.
void LinuxOutputFile::OpenReplacement(std::optional<mode_t> permissions) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
    fd_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR))
        temporary_ = NameBeside([this](const QByteArray& name) {
            fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            return fd_ >= 0;
        });
    if (fd_ < 0) Fail();
    replacing_ = true;
    if (permissions && ::fchmod(fd_, *permissions) != 0) Fail();
}

// A free name beside the entry, taken by `take` (false, with EEXIST, while the name is someone else's).
QByteArray LinuxOutputFile::NameBeside(const std::function<bool(const QByteArray&)>& take) const {
    const QFileInfo target(path_);
    for (;;) {
        const QByteArray name = QFile::encodeName(
            target.absolutePath() + QStringLiteral("/.%1.%2")
                                        .arg(target.fileName())
                                        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (take(name)) return name;
        if (errno != EEXIST) Fail();
    }
}

void LinuxOutputFile::Write(const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw PlatformError::FromErrno(written < 0 ? errno : ENOSPC);
        done += written;
    }
}

// A file on a full disk can still refuse the data at fsync; a pipe or terminal has nothing to sync. The new file
// gets a name beside the entry, then takes the entry's place in one rename.
void LinuxOutputFile::Commit() {
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) Fail();
    if (replacing_ && temporary_.isEmpty()) {
        const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(fd_);
        temporary_ = NameBeside([&unnamed](const QByteArray& name) {
            return ::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
        });
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) Fail();
    if (!replacing_) return;
    if (::rename(temporary_.constData(), QFile::encodeName(path_).constData()) != 0) Fail();
    temporary_.clear();
    replacing_ = false;
}
