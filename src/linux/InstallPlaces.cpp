#include "linux/InstallPlaces.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString ManualName = QStringLiteral("manual.html");

QString Clean(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

}  // namespace

bool IsInstalledProgramFolder(const QString& folder) {
    for (const QString& installed : QStringLiteral(TAVORN_INSTALL_BINDIRS).split(QLatin1Char(':')))
        if (Clean(folder) == Clean(installed)) return true;
    return false;
}

QStringList UserManualPaths(const QString& executableFolder) {
    return {Clean(QDir(executableFolder).filePath(QStringLiteral(TAVORN_BIN_TO_DOCDIR))) + QLatin1Char('/') +
            ManualName};
}

QString ProgramDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/TAVORN");
}
