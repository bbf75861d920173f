/*
 * Answers two settings itself, the work drive and that drive's directory, and passes other reads
 * to the stored settings.
 */
#include "cli/WorkDirSettings.h"

#include "core/settings/StoredSettings.h"
#include "ports/files/Drives.h"

QString WorkDirSettings::WorkDrive() const {
    const QString stored = stored_.ReadString(SectionLocate, ValueDrv, DefaultWorkDrive);
    const bool driveLetter = stored.size() >= 2 && stored[0].toUpper() >= QLatin1Char('A') &&
                             stored[0].toUpper() <= QLatin1Char('Z') && stored[1] == QLatin1Char(':');
    // A stored "d:\temp" becomes "D:\", dropping the folder.
    return driveLetter ? stored.left(2).toUpper() + QLatin1Char('\\') : DefaultWorkDrive;
}

QString WorkDirSettings::ReadString(const QString& section, const QString& name, const QString& fallback) const {
    if (section == SectionLocate && name == ValueDrv) return WorkDrive();
    // The map is keyed by the bare letter, so "D:\" is looked up as "D".
    if (section == DriveMapSection && name == WorkDrive().left(1)) return directory_;
    return stored_.ReadString(section, name, fallback);
}
