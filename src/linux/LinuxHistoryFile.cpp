/*
 * Reads the whole history file into raw lines, leaving their parsing to the caller; a missing file
 * is an empty history, while one that cannot be opened throws.
 */
#include "linux/LinuxHistoryFile.h"

#include "linux/InstallPlaces.h"
#include "ports/PlatformError.h"

#include <QFile>

#include <cerrno>

QString LinuxHistoryFile::DefaultPath() { return ProgramDataFolder() + QStringLiteral("/results.jsonl"); }

QList<QByteArray> LinuxHistoryFile::ReadLines() const {
    QFile file(path_);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(EIO, QStringLiteral("%1: %2").arg(path_, file.errorString()));
    QList<QByteArray> lines = file.readAll().split('\n');
    // The newline that ends the last record leaves an empty piece after the split: "a\nb\n" gives
    // two lines, not three.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}
