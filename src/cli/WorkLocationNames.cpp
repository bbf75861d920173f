/*
 * Rewrites drive-style work file names in messages as paths in the real folder, and describes that
 * folder along with any reason it cannot be used.
 */
#include "cli/WorkLocationNames.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why the folder cannot hold work files, in the system's words; empty when it can.
QString FolderProblem(const QString& folder) {
    // The checks run from general to specific, and errno is copied at once. ENOTDIR is set by hand
    // because stat succeeded; creating files in a folder needs both write and search permission.
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    int error = 0;
    if (::stat(path.constData(), &status) != 0)
        error = errno;
    else if (!S_ISDIR(status.st_mode))
        error = ENOTDIR;
    else if (::access(path.constData(), W_OK | X_OK) != 0)
        error = errno;
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

QString WorkLocationNames::InFolder(const QString& text) const {
    // An empty drive would match at every position and the loop below would never end.
    if (drive_.isEmpty()) return text;
    const QString root = folder_.endsWith(QLatin1Char('/')) ? folder_ : folder_ + QLatin1Char('/');
    QString result;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(drive_, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(drive_, from, Qt::CaseInsensitive)) {
        // With drive "C:\" and folder "/w", "C:\a\b.dat: full" becomes "/w/a/b.dat: full". The
        // scan starts behind the drive so that its own colon does not end the name.
        qsizetype end = at + drive_.size();  // a work file's name runs to a space or the colon before the reason
        while (end < text.size() && !text[end].isSpace() && text[end] != QLatin1Char(':')) ++end;
        const QString name = text.mid(at + drive_.size(), end - at - drive_.size());
        result += text.mid(from, at - from) + root + QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        from = end;
    }
    return result + text.mid(from);
}

QString WorkLocationNames::Describe() const {
    const QString problem = FolderProblem(folder_);
    return problem.isEmpty() ? QCoreApplication::translate("Cli", "work location %1").arg(folder_)
                             : QCoreApplication::translate("Cli", "work location %1: %2").arg(folder_, problem);
}
