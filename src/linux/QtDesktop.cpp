/*
 * Answers questions about the program's own location and folders, and hands files to the desktop
 * to open. The write check and the manual search both start from the folder of the executable.
 */
#include "linux/QtDesktop.h"

#include "linux/FolderAccess.h"
#include "linux/InstallPlaces.h"
#include "ports/PlatformError.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <filesystem>
#include <system_error>

QString QtDesktop::ExecutablePath() const { return QCoreApplication::applicationFilePath(); }

bool QtDesktop::OpenFile(const QString& localPath) { return QDesktopServices::openUrl(QUrl::fromLocalFile(localPath)); }

bool QtDesktop::MayWriteBesideExecutable() const {
    const QString folder = QFileInfo(ExecutablePath()).absolutePath();
    // An installed program folder is refused even if this user could create files in it.
    return !IsInstalledProgramFolder(folder) && CanCreateFilesIn(folder);
}

QString QtDesktop::DataFolder() {
    QString folder = ProgramDataFolder();
    std::error_code error;
    // Creates missing parents as well; a folder that already exists is no error, so repeated calls
    // are fine.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        throw PlatformError(error.value(),
                            folder + QStringLiteral(": ") + PlatformError::FromErrno(error.value()).Text());
    return folder;
}

QStringList QtDesktop::ManualPaths() const { return UserManualPaths(QFileInfo(ExecutablePath()).absolutePath()); }
