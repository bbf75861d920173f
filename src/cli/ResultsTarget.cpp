/*
 * Sends results to standard output when path_ is empty and through OutputFile otherwise, and turns
 * system errors and PlatformError alike into a false return with the reason in error_. Open comes
 * first, then the Write calls, then Finish. For standard output, Write collects the parts in held_
 * and Finish copies them out ahead of its own bytes; for a file, both pass the bytes straight on
 * and Finish commits.
 */
#include "cli/ResultsTarget.h"

#include "ports/PlatformError.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

ResultsTarget::ResultsTarget(const QString& path, OutputFile& file) : path_(path), file_(file) {}

QString ResultsTarget::Name() const { return path_.isEmpty() ? QStringLiteral("standard output") : path_; }

bool ResultsTarget::Failed(const std::exception& error) {
    error_ = QString::fromUtf8(error.what());
    return false;
}

bool ResultsTarget::Open() {
    // closed standard output: the next file the program opens would take its number
    if (path_.isEmpty() && ::fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (path_.isEmpty()) return true;
    try {
        file_.Open(path_);
        return true;
    } catch (const PlatformError& error) {
        return Failed(error);
    }
}

bool ResultsTarget::WriteAll(const QByteArray& bytes) {
    // One write may take fewer bytes than asked, so the loop goes on from done until everything is
    // out.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(STDOUT_FILENO, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so ENOSPC serves as the reason; going round again could
        // loop forever.
        if (written <= 0) {
            error_ = QString::fromLocal8Bit(std::strerror(written < 0 ? errno : ENOSPC));
            return false;
        }
        done += written;
    }
    return true;
}

// The parts held back, a piece at a time.
bool ResultsTarget::WriteHeld() {
    constexpr qint64 Piece = 1 << 20;
    if (!held_.isOpen()) return true;
    // The writes left the position at the end, so reading has to start with a seek.
    bool read = held_.seek(0);
    for (QByteArray piece; read && !held_.atEnd();) {
        piece = held_.read(Piece);
        // An empty piece before the end is a failed read; the loop stops and the file's own error
        // is kept.
        read = !piece.isEmpty();
        if (read && !WriteAll(piece)) return false;
    }
    if (!read) error_ = held_.errorString();
    return read;
}

bool ResultsTarget::Write(const QByteArray& part) {
    if (path_.isEmpty()) {
        // The temporary file is opened at the first part; a short count fails just as an error
        // does.
        if ((held_.isOpen() || held_.open()) && held_.write(part) == part.size()) return true;
        error_ = held_.errorString();
        return false;
    }
    try {
        file_.Write(part);
        return true;
    } catch (const PlatformError& error) {
        return Failed(error);
    }
}

bool ResultsTarget::Finish(const QByteArray& results) {
    if (!path_.isEmpty()) {
        try {
            file_.Write(results);
            file_.Commit();
            return true;
        } catch (const PlatformError& error) {
            return Failed(error);
        }
    }
    bool written = WriteHeld() && WriteAll(results);
    // standard output on a full disk can still refuse the data at fsync; a pipe or terminal has nothing to sync
    if (written && ::fsync(STDOUT_FILENO) != 0 && errno != EINVAL && errno != EROFS) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        written = false;
    }
    return written;
}
