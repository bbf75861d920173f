/*
 * Turns each batch of refused runs into lines of JSON in memory, then appends them in one write,
 * throwing PlatformError if the file cannot take them.
 */
#include "store/SetAsideFile.h"

#include "core/history/RunRecordJson.h"
#include "ports/PlatformError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cerrno>

void SetAsideFile::Keep(const QList<RefusedRun>& runs) {
    QByteArray lines;
    for (const RefusedRun& refused : runs) {
        QJsonObject record = RunToJson(refused.run);
        record.insert(QLatin1String("setAside"), refused.reason);
        lines += QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QFile file(path_);
    // The permissions are narrowed before the write, so no record lands in a file others may read;
    // the flush brings out a write error, such as a full disk, that buffering would hide.
    if (!file.open(QIODevice::Append) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(lines) != lines.size() || !file.flush())
        throw PlatformError(
            EIO,
            QCoreApplication::translate("SetAsideFile", "%1 could not be written: %2").arg(path_, file.errorString()));
}
