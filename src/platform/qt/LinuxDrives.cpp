/*
 * Presents the home directory as the single drive C: and answers type, path and space queries for
 * it.
 */
#include "platform/qt/LinuxDrives.h"

#include <QDir>
#include <QStorageInfo>

int LinuxDrives::DriveType(QChar letter) const { return letter.toUpper() == QLatin1Char('C') ? 3 : 1; }

QString LinuxDrives::LocalPath(const QString& drivePath) const {
    if (drivePath.size() < 2 || drivePath[0].toUpper() != QLatin1Char('C') || drivePath[1] != QLatin1Char(':'))
        return QString();
    // "C:\a\b.dat" becomes "\a\b.dat", then "/a/b.dat", then "a/b.dat" under the home directory.
    // Leading slashes must go, since QDir::filePath returns an absolute path unchanged.
    QString rest = drivePath.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    return QDir::home().filePath(rest);
}

// On false, total and free are left untouched.
bool LinuxDrives::FreeSpace(const QString& drivePath, double& total, double& free) const {
    const QString path = LocalPath(drivePath);
    if (path.isEmpty()) return false;
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady()) return false;
    total = static_cast<double>(storage.bytesTotal());
    free = static_cast<double>(storage.bytesAvailable());
    return true;
}
