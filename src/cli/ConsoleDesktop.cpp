/*
 * Names the program tavorn-lite in the application's own folder, and answers a request to open a
 * file with a note giving its path.
 */
#include "cli/ConsoleDesktop.h"

#include <QCoreApplication>
#include <QDir>

QString ConsoleDesktop::ExecutablePath() const {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tavorn-lite"));
}

bool ConsoleDesktop::OpenFile(const QString& localPath) {
    console_.Note(QCoreApplication::translate("Cli", "Report appended to %1").arg(localPath));
    return true;
}
