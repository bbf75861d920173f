/*
 * Appends to a report file that may end in an old Ctrl-Z end mark. Open creates or opens the file
 * and cuts it at the mark, so that what Write adds follows the text directly instead of landing
 * behind the mark. Close reports errors that surface only then; the destructor merely releases a
 * descriptor still open.
 */
#include "linux/LinuxReportFile.h"

#include "ports/PlatformError.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

constexpr off_t EndMarkRange = 128;
constexpr char EndMark = 26;  // Ctrl-Z

// Cuts the file at the first Ctrl-Z within its last 128 bytes.
void CutAtEndMark(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0) throw PlatformError::FromErrno(errno);
    // In a file of 1000 bytes the tail starts at 872, and a mark at tail[100] cuts the file to 972
    // bytes. A shorter file than the range is read from 0.
    const off_t tailStart = status.st_size > EndMarkRange ? status.st_size - EndMarkRange : 0;
    char tail[EndMarkRange];
    const ssize_t got = pread(fd, tail, static_cast<size_t>(status.st_size - tailStart), tailStart);
    if (got < 0) throw PlatformError::FromErrno(errno);
    for (ssize_t i = 0; i < got; ++i) {
        if (tail[i] != EndMark) continue;
        if (ftruncate(fd, tailStart + i) != 0) throw PlatformError::FromErrno(errno);
        return;
    }
}

}  // namespace

LinuxReportFile::~LinuxReportFile() {
    if (fd_ >= 0) ::close(fd_);
}

void LinuxReportFile::Open(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // a link planted where the report goes would make Report append to, and cut, any file the user may write
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno == ELOOP)
        throw PlatformError(ELOOP, QCoreApplication::translate(
                                       "ReportFile", "%1 is a symbolic link; the report is not written through it")
                                       .arg(path));
    if (fd_ < 0) throw PlatformError::FromErrno(errno);
    try {
        CutAtEndMark(fd_);
    } catch (const PlatformError&) {
        ::close(fd_);
        // Without this the destructor would close the same number again, by then perhaps another
        // file's.
        fd_ = -1;
        throw;
    }
}

void LinuxReportFile::Write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        // A signal before any byte was written is no failure; a partial write goes on from done.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw PlatformError::FromErrno(errno);
        done += written;
    }
}

void LinuxReportFile::Close() {
    const int fd = fd_;
    // Cleared before the close, because Linux releases the descriptor even when close fails and
    // the destructor must not close it twice.
    fd_ = -1;
    if (::close(fd) != 0) throw PlatformError::FromErrno(errno);
}
