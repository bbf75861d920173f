#include "qt/QtSettingsStore.h"

#include "ports/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace {

QString Key(const QString& section, const QString& name) { return section + QLatin1Char('/') + name; }

// Every handler opens the store anew, as it would open a registry key.
struct OpenedStore : QSettings {
    OpenedStore() : QSettings(QStringLiteral("Zuli"), QStringLiteral("TAVORN")) {}
};

// QSettings tells only that it failed; the system's reason is found by doing what it did.
int ReasonReadFails(const QString& path) {
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return errno;
    char byte;
    const int reason = ::read(file, &byte, 1) < 0 ? errno : 0;
    ::close(file);
    return reason;
}

// QSettings opens an existing file for reading and writing, then replaces it by a new file beside it.
int ReasonWriteFails(const QString& path) {
    if (QFileInfo::exists(path)) {
        const int file = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (file < 0) return errno;
        ::close(file);
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) return 0;  // QSettings creates it; nothing is stored yet
    QByteArray probe = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".TAVORN.XXXXXX")));
    const int file = ::mkstemp(probe.data());
    if (file < 0) return errno;
    ::close(file);
    ::unlink(probe.constData());
    return 0;
}

PlatformError Failure(const char* operation, const QString& path, int reason) {
    const PlatformError system = PlatformError::FromErrno(reason != 0 ? reason : EIO);
    return PlatformError(system.Code(), QStringLiteral("%1 %2: %3").arg(QLatin1String(operation), path, system.Text()));
}

// A failed write leaves the value in QSettings' process-wide copy of the file; take it out again.
void Undo(QSettings& settings, const QString& key, const QVariant& before) {
    if (before.isValid())
        settings.setValue(key, before);
    else
        settings.remove(key);
}

}  // namespace

QString QtSettingsStore::ReadString(const QString& section, const QString& name, const QString& fallback) const {
    OpenedStore settings;
    if (settings.status() != QSettings::NoError)
        throw Failure("Reading", settings.fileName(), ReasonReadFails(settings.fileName()));
    const QVariant value = settings.value(Key(section, name));
    if (!value.isValid()) return fallback;
    if (value.typeId() != QMetaType::QString)
        throw PlatformError(EINVAL, QStringLiteral("Invalid data type for '%1'").arg(name));
    return value.toString();
}

// A file that cannot be replaced is found before QSettings takes the new value into its copy.
void QtSettingsStore::WriteString(const QString& section, const QString& name, const QString& value) {
    OpenedStore settings;
    const QString path = settings.fileName();
    if (const int reason = ReasonWriteFails(path)) throw Failure("Writing", path, reason);
    if (settings.status() != QSettings::NoError) throw Failure("Reading", path, ReasonReadFails(path));
    const QString key = Key(section, name);
    const QVariant before = settings.value(key);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() == QSettings::NoError) return;
    Undo(settings, key, before);
    throw Failure("Writing", path, ReasonWriteFails(path));
}

QString QtSettingsStore::FilePath() { return OpenedStore().fileName(); }
