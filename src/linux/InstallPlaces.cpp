#include "linux/InstallPlaces.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString ManualName = QStringLiteral("manual.html");

QString Clean(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

bool IsWithin(const QString& path, const QString& folder) {
    const QString inner = Clean(path);
    const QString outer = Clean(folder);
    return inner == outer || inner.startsWith(outer + QLatin1Char('/'));
}

}  // namespace

bool IsInstalledProgramFolder(const QString& folder) {
    for (const QString& installed : QStringLiteral(TAVORN_INSTALL_BINDIRS).split(QLatin1Char(':')))
        if (Clean(folder) == Clean(installed)) return true;
    return false;
}

QStringList UserManualPaths(const QString& executableFolder) {
    QStringList paths{Clean(QDir(executableFolder).filePath(QStringLiteral(TAVORN_BIN_TO_DOCDIR))) +
                      QLatin1Char('/') + ManualName};
    if (IsWithin(executableFolder, QStringLiteral(TAVORN_BUILD_DIR)))
        paths << QDir(QStringLiteral(TAVORN_SOURCE_DOCS)).filePath(ManualName);
    return paths;
}

QString ProgramDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/TAVORN");
}
