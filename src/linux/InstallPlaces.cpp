/*
 * Works out install, manual and data locations from the folders compiled in as macros and from the
 * user's locale. Folders are compared as cleaned absolute text, without resolving links.
 */
#include "linux/InstallPlaces.h"

#include <QDir>
#include <QLocale>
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
    const QString folder = Clean(QDir(executableFolder).filePath(QStringLiteral(TAVORN_BIN_TO_DOCDIR)));
    QStringList paths;
    for (const QString& name : QLocale().uiLanguages()) {
        // Keeps the language alone: de_AT becomes de, so several variants of one language lead to
        // a single path.
        const QString language = QLocale(name).name().section(QLatin1Char('_'), 0, 0);
        const QString path = QStringLiteral("%1/manual.%2.html").arg(folder, language);
        // English and C add no path here, because the plain manual.html appended last serves them.
        if (language != QLatin1String("en") && language != QLatin1String("C") && !paths.contains(path)) paths << path;
    }
    return paths << folder + QLatin1Char('/') + ManualName;
}

QString ProgramDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/TAVORN");
}
