/*
 * Looks up one stored value in the user's file or, folder by folder, in the system-wide ones, and
 * returns it with the path of the file that held it.
 */
#include "qt/SettingsFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString Organisation = QStringLiteral("Zuli");
const QString Application = QStringLiteral("TAVORN");

std::optional<FileSetting> ValueIn(const QSettings& settings, const QString& section, const QString& name) {
    const QVariant value = settings.value(section + QLatin1Char('/') + name);
    // A key present with empty text still counts as found.
    if (!value.isValid()) return std::nullopt;
    return FileSetting{value.toString(), settings.fileName()};
}

QStringList SystemFolders() {
    // Empty parts are dropped: /a::/b gives two folders, and an unset or colon-only variable the
    // default.
    const QStringList folders = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return folders.isEmpty() ? QStringList{QStringLiteral("/etc/xdg")} : folders;
}

}  // namespace

std::optional<FileSetting> UserFileSetting(const QString& section, const QString& name) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Application);
    settings.setFallbacksEnabled(false);
    return ValueIn(settings, section, name);
}

std::optional<FileSetting> SystemFileSetting(const QString& section, const QString& name) {
    for (const QString& folder : SystemFolders()) {
        const QString path = QStringLiteral("%1/%2/%3.conf").arg(folder, Organisation, Application);
        if (!QFileInfo::exists(path)) continue;
        // A file without the value does not end the search; a later folder may still supply it.
        if (std::optional<FileSetting> value = ValueIn(QSettings(path, QSettings::NativeFormat), section, name))
            return value;
    }
    return std::nullopt;
}
