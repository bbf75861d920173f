/*
 * Keeps string settings in the user's QSettings store under "section/name" keys. Each call opens
 * its own QSettings object, so nothing is cached in this class.
 */
#include "platform/qt/QtSettingsStore.h"

#include "platform/PlatformError.h"

#include <QSettings>

#include <cerrno>

namespace {

QString Key(const QString& section, const QString& name) { return section + QLatin1Char('/') + name; }

}  // namespace

QString QtSettingsStore::ReadString(const QString& section, const QString& name, const QString& fallback) const {
    QSettings settings(QStringLiteral("Zuli"), QStringLiteral("TAVORN"));
    const QVariant value = settings.value(Key(section, name));
    // An invalid variant means the key is absent; a stored empty string is valid and is returned
    // as it is.
    if (!value.isValid()) return fallback;
    // In an INI file, an unquoted value with commas is read as a string list and is refused here.
    if (value.typeId() != QMetaType::QString)
        throw PlatformError(EINVAL, QStringLiteral("Invalid data type for '%1'").arg(name));
    return value.toString();
}

void QtSettingsStore::WriteString(const QString& section, const QString& name, const QString& value) {
    QSettings settings(QStringLiteral("Zuli"), QStringLiteral("TAVORN"));
    settings.setValue(Key(section, name), value);
    // setValue alone only queues the change; sync writes it out, so that status can show a
    // failure.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw PlatformError(EIO, QStringLiteral("Failed to write value for '%1'").arg(name));
}
