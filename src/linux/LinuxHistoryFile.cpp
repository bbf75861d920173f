#include "linux/LinuxHistoryFile.h"

#include "linux/InstallPlaces.h"
#include "ports/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

PlatformError FileError(const QString& path, const QString& text) {
    return PlatformError(EIO, QStringLiteral("%1: %2").arg(path, text));
}

// A last line without its newline (a torn append, an edit by hand) would swallow the next run: it gets
// one first, so it costs at most itself.
bool EndsInsideALine(int fd) {
    char last = '\n';
    const off_t end = ::lseek(fd, 0, SEEK_END);
    return end > 0 && ::pread(fd, &last, 1, end - 1) == 1 && last != '\n';
}

}  // namespace

QString LinuxHistoryFile::DefaultPath() { return ProgramDataFolder() + QStringLiteral("/results.jsonl"); }

void LinuxHistoryFile::MakeFolder() const {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) throw FileError(folder, QStringLiteral("the folder cannot be created"));
}

// One write() of the whole line on an O_APPEND descriptor: the kernel places it at the end in one piece,
// so concurrent appenders never interleave inside a line. A short write is an error (a full disk),
// reported rather than completed, since its tail would no longer be atomic.
void LinuxHistoryFile::Append(const QByteArray& line) {
    MakeFolder();
    Descriptor file{
        ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (file.fd < 0 && errno == ELOOP)
        throw PlatformError(ELOOP,
                            QStringLiteral("%1 is a symbolic link; the history is not written through it").arg(path_));
    if (file.fd < 0) throw PlatformError::FromErrno(errno);
    // held to the close: another appender's line half copied in would look like a torn last line
    if (::flock(file.fd, LOCK_EX) != 0) throw PlatformError::FromErrno(errno);
    const QByteArray bytes = (EndsInsideALine(file.fd) ? QByteArray("\n") : QByteArray()) + line + '\n';
    ssize_t written = -1;
    do {
        written = ::write(file.fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    } while (written < 0 && errno == EINTR);
    if (written < 0) throw PlatformError::FromErrno(errno);
    if (written != bytes.size()) throw PlatformError::FromErrno(ENOSPC);
    if (::fsync(file.fd) != 0) throw PlatformError::FromErrno(errno);
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) throw PlatformError::FromErrno(errno);
}

QList<QByteArray> LinuxHistoryFile::ReadLines() const {
    QFile file(path_);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) throw FileError(path_, file.errorString());
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void LinuxHistoryFile::Rewrite(const QList<QByteArray>& lines) {
    MakeFolder();
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) throw FileError(path_, file.errorString());
    for (const QByteArray& line : lines) file.write(line + '\n');
    if (!file.commit()) throw FileError(path_, file.errorString());
}
