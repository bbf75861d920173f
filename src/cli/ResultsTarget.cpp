#include "cli/ResultsTarget.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

ResultsTarget::ResultsTarget(const QString& path) : path_(path) {}

QString ResultsTarget::Name() const { return path_.isEmpty() ? QStringLiteral("standard output") : path_; }

bool ResultsTarget::Open() {
    if (path_.isEmpty()) {
        // closed standard output: the next file the program opens would take its number
        if (::fcntl(STDOUT_FILENO, F_GETFD) < 0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        descriptor_ = STDOUT_FILENO;
        return true;
    }
    const QFileInfo target(path_);
    if (target.exists() && !target.isFile()) {  // a device or a pipe: renaming over it would replace it
        descriptor_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CLOEXEC);
        if (descriptor_ < 0) error_ = QString::fromLocal8Bit(std::strerror(errno));
        return descriptor_ >= 0;
    }
    saved_ = std::make_unique<QSaveFile>(path_);
    if (saved_->open(QIODevice::WriteOnly)) return true;
    error_ = saved_->errorString();
    return false;
}

bool ResultsTarget::WriteAll(int descriptor, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error_ = QString::fromLocal8Bit(std::strerror(written < 0 ? errno : ENOSPC));
            return false;
        }
        done += written;
    }
    return true;
}

bool ResultsTarget::Write(const QByteArray& part) {
    if (!saved_) return WriteAll(descriptor_, part);
    if (saved_->write(part) == part.size()) return true;
    error_ = saved_->errorString();
    return false;
}

bool ResultsTarget::Finish(const QByteArray& results) {
    if (saved_) {
        saved_->write(results);  // a failed write makes the commit fail and discard the temporary file
        if (saved_->commit()) return true;
        error_ = saved_->errorString();
        return false;
    }
    bool written = WriteAll(descriptor_, results);
    // A file on a full disk can still refuse the data at fsync; a pipe or terminal has nothing to sync.
    if (written && ::fsync(descriptor_) != 0 && errno != EINVAL && errno != EROFS) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        written = false;
    }
    if (descriptor_ != STDOUT_FILENO) ::close(descriptor_);
    return written;
}
